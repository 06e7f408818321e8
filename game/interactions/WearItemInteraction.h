#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Puts an item on the pet (a hat on its head): whatever it wore at its hat, glasses and
/// moustache points comes off first, then the item goes on, and the interaction hands over.
class WearItemInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "WearItemInteraction";
    /// The item worn; its tag picks the point.
    engine::Handle<engine::GameObject> ItemToWear;

    /// Dresses the pet and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("ItemToWear", &WearItemInteraction::ItemToWear, engine::FieldFlags::Required);
    }
};

}  // namespace game
