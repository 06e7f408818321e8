/*
 * Runs a purchase in a fixed order: ownership first, then both balances, then payment and record,
 * so an owned item is not charged again. The static ItemUnlocks helpers hold all the state.
 */
#include "game/frontend/ItemPurchase.h"

#include "engine/core/Log.h"
#include "game/frontend/ItemUnlocks.h"

#include <algorithm>

namespace game {

PurchaseResult ItemPurchase::Buy(std::string_view itemId, Price price) {
    // A free item is recorded here and then normally leaves through the Owned check below, so it
    // doesn't reach the payment steps.
    if (price.IsFree()) ItemUnlocks::SaveUnlocked(itemId, true);
    if (ItemUnlocks::CheckUnlocked(itemId)) return PurchaseResult::Owned;
    // A negative part counts as 0; RemoveCoins(-5) would otherwise add 5 coins.
    const int coins = std::max(price.coins, 0);
    const int diamonds = std::max(price.diamonds, 0);
    if (ItemUnlocks::GetNumCoins() < coins) return PurchaseResult::NeedCoins;
    if (ItemUnlocks::GetNumDiamonds() < diamonds) return PurchaseResult::NeedDiamonds;
    ItemUnlocks::RemoveCoins(coins);
    ItemUnlocks::RemoveDiamonds(diamonds);
    ItemUnlocks::SaveUnlocked(itemId, true);
    if (!ItemUnlocks::CheckUnlocked(itemId)) {
        // The item could not be recorded as owned: the player keeps the currency.
        engine::Log::Errorf("Purchase of {} could not be recorded; nothing was spent", itemId);
        ItemUnlocks::AddCoins(coins);
        ItemUnlocks::AddDiamonds(diamonds);
        return coins > 0 ? PurchaseResult::NeedCoins : PurchaseResult::NeedDiamonds;
    }
    return PurchaseResult::Bought;
}

}  // namespace game
