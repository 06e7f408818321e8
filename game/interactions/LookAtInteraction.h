#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Turns its object to face a transform, and hands over.
class LookAtInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "LookAtInteraction";
    /// What the object turns to.
    engine::Handle<engine::Transform> LookAt;

    /// Turns the object and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("LookAt", &LookAtInteraction::LookAt);
    }
};

}  // namespace game
