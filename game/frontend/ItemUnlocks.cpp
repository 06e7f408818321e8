#include "game/frontend/ItemUnlocks.h"

#include "engine/core/Log.h"
#include "game/core/AsciiText.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/core/StringArrayCodec.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr std::string_view kAlwaysOwned[] = {"pet_sammy", "place_beach", "place_house",
                                             "accs_none"};
constexpr std::string_view kDumpRule = "-----DumpBoughtItems-----";

// Totals saturate instead of wrapping around the 32-bit range.
void AddToTotal(const IntKey& key, std::int64_t amount) {
    const std::int64_t total = std::clamp<std::int64_t>(SettingsStore::Get(key) + amount,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
    SettingsStore::Set(key, static_cast<std::int32_t>(total));
}

}  // namespace

std::vector<std::string> ItemUnlocks::boughtItems_;
bool ItemUnlocks::loaded_ = false;

void ItemUnlocks::Load() {
    if (loaded_) return;
    boughtItems_ = SettingsStore::Get(SettingsKeys::ItemsPurchasedPrefs);
    for (std::string_view id : kAlwaysOwned) {
        if (std::find(boughtItems_.begin(), boughtItems_.end(), id) == boughtItems_.end())
            boughtItems_.emplace_back(id);
    }
    loaded_ = true;
}

const std::vector<std::string>& ItemUnlocks::BoughtItems() {
    Load();
    return boughtItems_;
}

bool ItemUnlocks::CheckUnlocked(std::string_view itemName) {
    Load();
    const std::string id = AsciiText::Lower(itemName);
    engine::Log::Info("CheckUnlocked " + id);
    return std::find(boughtItems_.begin(), boughtItems_.end(), id) != boughtItems_.end();
}

bool ItemUnlocks::SaveUnlocked(std::string_view itemName, bool autoSave) {
    Load();
    engine::Log::Info(fmt::format("SaveBought {}", itemName));
    std::string id = AsciiText::Lower(itemName);
    // One over-long id in the list would make every later write of the list fail.
    if (id.size() > StringArrayCodec::MaxEntryLength) {
        engine::Log::Errorf("Item id of {} characters is too long to own (at most {})", id.size(),
                            StringArrayCodec::MaxEntryLength);
        return false;
    }
    if (std::find(boughtItems_.begin(), boughtItems_.end(), id) == boughtItems_.end())
        boughtItems_.push_back(std::move(id));
    bool stored = SettingsStore::Set(SettingsKeys::ItemsPurchasedPrefs, boughtItems_);
    if (stored && autoSave) stored = SettingsStore::Save();
    engine::Log::Info(kDumpRule);
    for (const std::string& item : boughtItems_) engine::Log::Info(item);
    engine::Log::Info(kDumpRule);
    return stored;
}

void ItemUnlocks::AddCoins(std::int32_t numCoins) {
    AddToTotal(SettingsKeys::CoinsPrefsKey, numCoins);
}

void ItemUnlocks::AddDiamonds(std::int32_t numDiamonds) {
    AddToTotal(SettingsKeys::DiamondsPrefsKey, numDiamonds);
}

void ItemUnlocks::RemoveCoins(std::int32_t numCoins) {
    AddToTotal(SettingsKeys::CoinsPrefsKey, -static_cast<std::int64_t>(numCoins));
}

void ItemUnlocks::RemoveDiamonds(std::int32_t numDiamonds) {
    AddToTotal(SettingsKeys::DiamondsPrefsKey, -static_cast<std::int64_t>(numDiamonds));
}

std::int32_t ItemUnlocks::GetNumCoins() {
    return SettingsStore::Get(SettingsKeys::CoinsPrefsKey);
}

std::int32_t ItemUnlocks::GetNumDiamonds() {
    return SettingsStore::Get(SettingsKeys::DiamondsPrefsKey);
}

void ItemUnlocks::ResetForTests() {
    boughtItems_.clear();
    loaded_ = false;
}

}  // namespace game
