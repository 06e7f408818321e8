#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// The pet sets off a fire extinguisher: it sprays smoke for 10 seconds and spins away.
class FireExtinguisherInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "FireExtinguisherInteraction";
    /// The impulse along the extinguisher's own up axis.
    float UpForce = 15;
    /// The impulsive torque about its own right axis.
    float SideForce = 15;

    /// Finds and hides the smoke "SmokeParticles".
    void Start() override;
    /// Sprays and spins the extinguisher off.
    void HandleInteraction() override;
    /// Stops the spray.
    void StopExtinguisher();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("UpForce", &FireExtinguisherInteraction::UpForce)
            .Field("SideForce", &FireExtinguisherInteraction::SideForce)
            .Operation("StopExtinguisher", &FireExtinguisherInteraction::StopExtinguisher);
    }

private:
    void SetSmoke(bool shown);

    engine::Handle<engine::GameObject> smoke_;
};

}  // namespace game
