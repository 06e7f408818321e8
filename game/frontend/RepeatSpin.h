#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

/// Spins its object about its z axis, two turns every SpinTime seconds, for ever.
class RepeatSpin : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RepeatSpin";
    /// Seconds of each spin.
    float SpinTime = 2;

    /// Starts spinning.
    void Start() override;
    /// Declares the field.
    static void Describe(engine::TypeBuilder& b) { b.Field("SpinTime", &RepeatSpin::SpinTime); }

private:
    engine::Routine Spin();
};

}  // namespace game
