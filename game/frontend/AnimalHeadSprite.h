#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// The picture of a collectable animal with its wobble settings (data only).
class AnimalHeadSprite : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimalHeadSprite";
    /// The animal's picture.
    std::string Sprite;
    /// Seconds of one full wobble.
    float WiggleTime = 0.25f;
    /// Degrees of the wobble to each side.
    float WiggleAngle = 10;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
