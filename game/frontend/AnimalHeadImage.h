#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

/// The image of a collectable animal (the object is named after it): once the animal was
/// found it shows in full colour without its question mark and wobbles while shown.
class AnimalHeadImage : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimalHeadImage";
    /// Seconds of one full wobble.
    float WiggleTime = 0.25f;
    /// Degrees of the wobble to each side.
    float WiggleAngle = 10;

    /// Shows the found look and wobbles, when the animal was found.
    void OnEnable() override;
    /// Stops the wobble.
    void OnDisable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine Wobble();
};

}  // namespace game
