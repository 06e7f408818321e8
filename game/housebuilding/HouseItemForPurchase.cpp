/*
 * Passes a tap on a list entry's model to the spot that offers it, by item name.
 * HousePurchaseItem::AddListEntry fills in both fields, and a tap does nothing once the spot is
 * gone.
 */
#include "game/housebuilding/HouseItemForPurchase.h"

#include "engine/data/TypeBuilder.h"
#include "game/housebuilding/HousePurchaseItem.h"

namespace game {

void HouseItemForPurchase::Describe(engine::TypeBuilder& b) {
    b.Field("ItemName", &HouseItemForPurchase::ItemName)
        .Field("PurchaseItem", &HouseItemForPurchase::PurchaseItem)
        .Operation("OnClick", &HouseItemForPurchase::OnClick);
}

void HouseItemForPurchase::OnClick() {
    if (HousePurchaseItem* spot = PurchaseItem.Get()) spot->BuyItem(ItemName);
}

}  // namespace game
