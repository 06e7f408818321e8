#pragma once

#include "game/frontend/PetCatalogue.h"

#include <string_view>

namespace game {

/// What an attempt to buy an item came to.
enum class PurchaseResult {
    /// The item was owned already (or is free and now owned); nothing was spent.
    Owned,
    /// The price was paid and the item is owned.
    Bought,
    /// Too few coins; nothing was spent.
    NeedCoins,
    /// Too few diamonds; nothing was spent.
    NeedDiamonds,
};

/// Buying a pet or accessory with the stored coins and diamonds.
class ItemPurchase {
public:
    /// Buys the item of an id at a price. An item with a coin and a diamond price needs both
    /// balances and is charged both at once; a price that cannot be met, or an owned list the
    /// store refuses, leaves the balances as they were.
    static PurchaseResult Buy(std::string_view itemId, Price price);
    /// Whether the result means the player now owns the item.
    static bool Owns(PurchaseResult result) {
        return result == PurchaseResult::Owned || result == PurchaseResult::Bought;
    }
};

}  // namespace game
