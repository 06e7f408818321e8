#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Text;
}

namespace game {

/// Shows a hidden item that someone gives the pet, with a message in the speech bubble, and
/// hands over at once; the bubble hides 5 seconds later. A pet with an "ItemHolder" child
/// carries the item there; the item lives with the giver until then, so a place's layout needs
/// no path into the pet.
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
    static constexpr std::string_view kHolderName = "ItemHolder";
    void PutInPetsHolder(engine::GameObject& item);

    engine::Handle<engine::Text> bubble_;
};

}  // namespace game
