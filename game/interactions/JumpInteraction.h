#pragma once

#include "game/interactions/Interaction.h"

namespace game {

class RigidbodyFPSController;

/// Makes the pet jump; as a trampoline it keeps the pet bouncing while it stands in the volume.
class JumpInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "JumpInteraction";
    /// Whether the pet jumps again on every physics step it stays in the trigger volume.
    bool BounceOnCollisionStay = false;

    /// Makes the pet jump.
    void HandleInteraction() override;
    /// Bounces the pet while it stays in the volume, when set to.
    void OnTriggerStay(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("BounceOnCollisionStay", &JumpInteraction::BounceOnCollisionStay);
    }

private:
    engine::Handle<RigidbodyFPSController> controller_;
};

}  // namespace game
