#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Pulses its object: scales it up and back to its normal size.
class Bounce : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Bounce";
    /// The scale at the top of the pulse.
    float Scale = 1.2f;
    /// Seconds up, and again seconds back.
    float Time = 0.3f;
    /// Whether it pulses when it starts.
    bool BounceOnStart = true;
    /// Whether it pulses, after Delay, whenever it is activated.
    bool BounceOnEnabled = false;
    /// Seconds before the pulse on activation.
    float Delay = 0;

    /// Pulses when set to.
    void Start() override;
    /// Schedules a pulse when set to.
    void OnEnable() override;
    /// Pulses once.
    void DoBounce();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Scale", &Bounce::Scale)
            .Field("Time", &Bounce::Time)
            .Field("BounceOnStart", &Bounce::BounceOnStart)
            .Field("BounceOnEnabled", &Bounce::BounceOnEnabled)
            .Field("Delay", &Bounce::Delay)
            .Operation("DoBounce", &Bounce::DoBounce);
    }
};

}  // namespace game
