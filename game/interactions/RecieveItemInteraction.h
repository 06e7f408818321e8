#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Text;
}

namespace game {

/// Someone takes an item from the pet: a message in a label, the giver's animation, and the
/// item dropped a little later, which hands over.
class RecieveItemInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "RecieveItemInteraction";
    /// The item received.
    engine::Handle<engine::GameObject> Item;
    /// The message shown (empty: none).
    std::string MessageText;
    /// The label the message shows in (optional).
    engine::Handle<engine::Text> SpeedBubbleLabel;
    /// Whether the item is dropped.
    bool DropItem = false;
    /// Seconds before it is dropped.
    float DropItemDelay = 0;
    /// Trigger set on the object's own animation controller (empty: none).
    std::string GiverStartAnimTrigger;

    /// Shows the message, animates the giver and schedules the drop.
    void HandleInteraction() override;
    /// Drops the item when it is shown (a hidden one stays with its holder) and hands over.
    void HandleDropItem();
    /// Hides the label.
    void HideBubble();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
