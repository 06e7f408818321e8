#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Text;
}

namespace game {

/// Shows a hidden item that someone gives the pet, with a message in the speech bubble, and
/// hands over at once; the bubble hides 5 seconds later.
class GiveItemInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "GiveItemInteraction";
    /// The item given, hidden until then.
    engine::Handle<engine::GameObject> Item;
    /// The message shown (empty: none).
    std::string MessageText;
    /// Whether the interaction retires when the bubble hides.
    bool RemoveAfterShow = false;

    /// Hides the item and finds the speech bubble.
    void Start() override;
    /// Gives the item and hands over.
    void HandleInteraction() override;
    /// Hides the bubble and retires when set to.
    void HideBubble();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::Text> bubble_;
};

}  // namespace game
