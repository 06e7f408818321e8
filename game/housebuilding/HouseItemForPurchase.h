#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

class HousePurchaseItem;

/// Put on the model shown in a furniture list entry: tapping it buys or places that model on
/// its spot.
class HouseItemForPurchase : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HouseItemForPurchase";

    /// The model's item name.
    std::string ItemName;
    /// The spot that offers the model.
    engine::Handle<HousePurchaseItem> PurchaseItem;

    /// Asks the spot to buy or place the model.
    void OnClick();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
