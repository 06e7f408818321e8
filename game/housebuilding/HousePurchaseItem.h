#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/RecordCodec.h"

#include <string>
#include <vector>

namespace game {

/// One furnishing spot: its furniture models, what each costs, and the model placed on it,
/// which is remembered per spot across visits.
class HousePurchaseItem : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HousePurchaseItem";
    /// Owned-item id prefix of a model ("HousePurchaseItem_" + model name).
    static constexpr std::string_view ItemPrefix = "HousePurchaseItem_";

    /// One furniture model offered for the spot.
    struct HouseItem {
        /// Prefab of the model; its file name is the item name.
        std::string ItemModel;
        /// Owned; refreshed from the owned-items list when the list is shown or a buy is tried.
        bool Bought = false;
        /// Unlocked by a rewarded advert instead of a price.
        bool VideoUnlock = false;
        /// Price in diamonds (0: none).
        int NumDiamonds = 0;
        /// Price in coins (0: none).
        int NumCoins = 0;
        /// The item name: the model prefab's file name.
        std::string Name() const;
        /// The owned-item id of the model.
        std::string Id() const;
        /// The members in scene data.
        static const std::vector<engine::RecordMember<HouseItem>>& Members();
    };

    /// Where the chosen model is placed.
    engine::Handle<engine::Transform> Placement;
    /// The models offered, in list order.
    std::vector<HouseItem> HouseItems;

    /// Places the model remembered for this spot, if any.
    void Start() override;
    /// Fills the scene's furniture list with this spot's models and opens it.
    void Show();
    /// Places an owned model, or buys it first with coins, diamonds or a rewarded advert.
    void BuyItem(std::string itemName);
    /// The settings key that remembers this spot's model.
    std::string CurrentKey() const;
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void AddListEntry(HouseItem& item, engine::Transform& content, const std::string& prefab);
    bool Pay(const HouseItem& item);
    void DisplaySelectedItem(const std::string& itemName);
};

}  // namespace game
