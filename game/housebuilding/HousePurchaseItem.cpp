/*
 * Offers the models of one furnishing spot, sells them and places the chosen one. Show fills the
 * shared list with entries for the offered models, and a tap there comes back through
 * HouseItemForPurchase to BuyItem, which takes payment if the model is still locked and then
 * places it with DisplaySelectedItem. Unlocks are kept in ItemUnlocks under the item's id, while
 * the spot's current choice is kept in SettingsStore under a key made from the object's name.
 * Start uses that key to put the choice back.
 */
#include "game/housebuilding/HousePurchaseItem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/Shop.h"
#include "game/housebuilding/BuildHouseGame.h"
#include "game/housebuilding/HouseChildren.h"
#include "game/housebuilding/HouseItemForPurchase.h"
#include "game/housebuilding/HouseItemUI.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// The child holding a spot's default furniture, cleared when a model is placed.
constexpr std::string_view kDefaultItem = "Item";
// The child of a list entry that marks a model as locked.
constexpr std::string_view kLockDialog = "LockDialog";

// Puts an object and its direct children on the default layer.
void MoveToDefaultLayer(engine::GameObject& object) {
    object.layer = 0;
    for (engine::Transform* child : object.transform().children()) child->gameObject().layer = 0;
}

}  // namespace

// Takes the part after the last slash, so "Furniture/Sofas/SofaBlue" gives "SofaBlue", and a path
// without a slash is returned whole. The unlock id, the saved choice and the lookup in BuyItem all
// rest on this name, so models of one spot need different names even when their folders differ.
std::string HousePurchaseItem::HouseItem::Name() const {
    const std::size_t slash = ItemModel.find_last_of('/');
    return slash == std::string::npos ? ItemModel : ItemModel.substr(slash + 1);
}

// The spot's name is not part of the id, so a model bought at one spot counts as bought at another
// that offers the same name.
std::string HousePurchaseItem::HouseItem::Id() const {
    return std::string(ItemPrefix) + Name();
}

const std::vector<engine::RecordMember<HousePurchaseItem::HouseItem>>&
HousePurchaseItem::HouseItem::Members() {
    static const std::vector<engine::RecordMember<HouseItem>> members = {
        engine::Member("ItemModel", &HouseItem::ItemModel),
        engine::Member("Bought", &HouseItem::Bought),
        engine::Member("VideoUnlock", &HouseItem::VideoUnlock),
        engine::Member("NumDiamonds", &HouseItem::NumDiamonds),
        engine::Member("NumCoins", &HouseItem::NumCoins),
    };
    return members;
}

void HousePurchaseItem::Describe(engine::TypeBuilder& b) {
    b.Field("Placement", &HousePurchaseItem::Placement)
        .Field("HouseItems", &HousePurchaseItem::HouseItems)
        .Operation("Show", &HousePurchaseItem::Show)
        .Operation("BuyItem", &HousePurchaseItem::BuyItem);
}

// Spots with the same object name share one saved choice, and renaming a spot's object loses the
// choice stored under the old name.
std::string HousePurchaseItem::CurrentKey() const {
    return SettingsKeys::HousePurchaseItemCurrent(gameObject().name).name;
}

void HousePurchaseItem::Start() {
    const std::string current = SettingsStore::GetString(CurrentKey());
    if (current.empty()) return;
    // A stored name that this spot no longer offers would clear the spot and place nothing.
    const bool offered = std::any_of(HouseItems.begin(), HouseItems.end(),
                                     [&](const HouseItem& item) { return item.Name() == current; });
    if (!offered) {
        engine::Log::Warningf("Spot {} offers no model {}; it keeps its own furniture",
                              gameObject().name, current);
        return;
    }
    DisplaySelectedItem(current);
}

void HousePurchaseItem::Show() {
    BuildHouseGame* game = BuildHouseGame::Instance();
    engine::Transform* content = game ? game->HouseItemScrollContent.Get() : nullptr;
    if (!content) {
        engine::Log::Warning("The furniture list has no content to fill");
        return;
    }
    // The container is shared by the scene's spots, so entries left by another spot are removed
    // before this one adds its own.
    HouseChildren::DestroyAll(scene(), content);
    if (engine::GameObject* panel = game->ShowItemsPanel.Get()) panel->SetActive(true);
    for (HouseItem& item : HouseItems) AddListEntry(item, *content, game->HouseItemScrollPrefab);
}

void HousePurchaseItem::AddListEntry(HouseItem& item, engine::Transform& content,
                                     const std::string& prefab) {
    engine::GameObject* entry = scene().Instantiate(prefab);
    if (!entry) return;
    entry->name = "HouseItem_" + item.Name();
    if (engine::GameObject* model = scene().Instantiate(item.ItemModel, &entry->transform())) {
        // A 3D model under the interface would be drawn in the room, so the list keeps it
        // switched off as the entry's buy target.
        model->SetActive(false);
        auto& forPurchase = model->AddComponent<HouseItemForPurchase>();
        forPurchase.PurchaseItem = engine::Handle<HousePurchaseItem>(this);
        forPurchase.ItemName = item.Name();
    }
    // Bought is refreshed from the stored unlocks, so a value set in the scene data does not count
    // here.
    item.Bought = ItemUnlocks::CheckUnlocked(item.Id());
    if (HouseItemUI* ui = entry->GetComponent<HouseItemUI>()) {
        ui->ShowName(item.Name());
        if (item.Bought) {
            if (engine::Transform* lock = entry->transform().Find(kLockDialog))
                lock->gameObject().SetActive(false);
        } else {
            ui->ShowPrice(item.VideoUnlock, item.NumCoins, item.NumDiamonds);
        }
    }
    entry->transform().SetParent(&content, false);
    // Set after parenting, so the entry ends at scale 1 within the list whatever its prefab had.
    entry->transform().SetLocalScale({1, 1, 1});
}

void HousePurchaseItem::BuyItem(std::string itemName) {
    // Searched from the end, so of two entries with the same name the later one decides the price.
    auto found = std::find_if(HouseItems.rbegin(), HouseItems.rend(),
                              [&](const HouseItem& item) { return item.Name() == itemName; });
    if (found == HouseItems.rend()) {
        engine::Log::Warningf("Spot {} offers no model {}", gameObject().name, itemName);
        return;
    }
    HouseItem& item = *found;
    item.Bought = ItemUnlocks::CheckUnlocked(item.Id());
    engine::Log::Info(fmt::format("Check Bought {} : {}", item.Name(), item.Bought));
    // An owned model is placed without paying again; a refused payment leaves the spot as it was.
    if (!item.Bought && !Pay(item)) return;
    DisplaySelectedItem(item.Name());
}

bool HousePurchaseItem::Pay(const HouseItem& item) {
    BuildHouseGame* game = BuildHouseGame::Instance();
    if (item.VideoUnlock) {
        if (game) game->ShowRewardedVideo();
        else ItemUnlocks::AddCoins(Shop::NumCoinsRewardedVideo);
        ItemUnlocks::SaveUnlocked(item.Id(), true);
        return true;
    }
    // Coins are looked at first: NumCoins 50 and NumDiamonds 0 costs 50 coins, while NumCoins 0
    // and NumDiamonds 5 costs 5 diamonds. With neither above 0 there is no price to charge and the
    // purchase is refused.
    const bool inCoins = item.NumCoins > 0;
    const int price = inCoins ? item.NumCoins : item.NumDiamonds;
    if (price <= 0) return false;
    const int balance = inCoins ? ItemUnlocks::GetNumCoins() : ItemUnlocks::GetNumDiamonds();
    // A balance equal to the price is enough: 50 coins buy a model priced at 50 and leave 0.
    if (balance < price) {
        if (game && game->MoreCoinsPanel) game->MoreCoinsPanel->SetActive(true);
        return false;
    }
    if (inCoins) ItemUnlocks::RemoveCoins(price);
    else ItemUnlocks::RemoveDiamonds(price);
    ItemUnlocks::SaveUnlocked(item.Id(), true);
    if (game) game->UpdateCoinsUI();
    return true;
}

void HousePurchaseItem::DisplaySelectedItem(const std::string& itemName) {
    if (BuildHouseGame* game = BuildHouseGame::Instance()) game->HideShowItemsPanel();
    // Saved at once: a purchase has just flushed the store, and the choice must not be lost
    // if the game is closed before the next flush.
    SettingsStore::SetString(CurrentKey(), itemName);
    SettingsStore::Save();
    // Start comes through here too, so the default furniture is cleared when a saved choice is
    // restored as well as after a purchase.
    if (engine::Transform* defaultItem = transform().Find(kDefaultItem))
        HouseChildren::DestroyAll(scene(), defaultItem);
    engine::Transform* placement = Placement.Get();
    HouseChildren::DestroyAll(scene(), placement);
    for (const HouseItem& item : HouseItems) {
        if (item.Name() != itemName) continue;
        engine::GameObject* model = scene().Instantiate(item.ItemModel, placement);
        if (!model) continue;
        // The prefab's own root transform is overridden, so the model takes its place, size and
        // direction from its parent.
        model->transform().SetLocalScale({1, 1, 1});
        model->transform().SetLocalPosition({0, 0, 0});
        model->transform().SetLocalRotation({1, 0, 0, 0});
        MoveToDefaultLayer(*model);
    }
}

}  // namespace game
