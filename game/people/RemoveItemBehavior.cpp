/*
 * A disturbance is counted and logged, then the item is hidden through ShowProp, which does
 * nothing for an unset handle.
 */
#include "game/people/RemoveItemBehavior.h"

#include "game/people/PersonProps.h"

namespace game {

void RemoveItemBehavior::HandleInteraction() {
    BeginDisturbance("RemoveItemInteraction HandleInteraction");
    ShowProp(ItemToRemove, false);
}

void RemoveItemBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("ItemToRemove", &RemoveItemBehavior::ItemToRemove);
}

}  // namespace game
