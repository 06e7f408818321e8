#pragma once

#include "game/interactions/ComponentReference.h"
#include "game/interactions/Interaction.h"

namespace game {

/// Switches a component on (often a waiting interaction), then hands over.
class ActivateScriptInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ActivateScriptInteraction";
    /// The component switched on.
    ComponentReference Script;
    /// Enables the component and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("Script", &ActivateScriptInteraction::Script, engine::FieldFlags::Required);
    }
};

}  // namespace game
