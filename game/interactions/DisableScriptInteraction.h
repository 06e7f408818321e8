#pragma once

#include "game/interactions/ComponentReference.h"
#include "game/interactions/Interaction.h"

namespace game {

/// Hands over, then removes a component for good.
class DisableScriptInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "DisableScriptInteraction";
    /// The component removed.
    ComponentReference Script;
    /// Hands over and destroys the component.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("Script", &DisableScriptInteraction::Script, engine::FieldFlags::Required);
    }
};

}  // namespace game
