#pragma once

#include "game/interactions/Interaction.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// Replaces the text of a screen label and of a label in the world, then hands over.
class ChangeTextInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ChangeTextInteraction";
    /// A screen label (optional).
    engine::Handle<engine::Text> TextToChange;
    /// A label in the world (optional).
    engine::Handle<engine::Text> TextMeshText;
    /// The new text.
    std::string NewText;
    /// Sets the labels' text and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
