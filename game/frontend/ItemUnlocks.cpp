/*
 * Keeps the owned ids as one vector in the process state and the currency totals directly in the
 * settings store. Every access to the list goes through Bought(), which loads it on first use and
 * hands out a reference to that same vector, so an id added by SaveUnlocked is seen by the next
 * CheckUnlocked without a reload. Currency changes all pass through AddToTotal, which reads,
 * clamps and writes back without asking the store to flush.
 */
#include "game/frontend/ItemUnlocks.h"

#include "engine/core/Log.h"
#include "game/core/AsciiText.h"
#include "game/core/GameProcessState.h"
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
    // The 64-bit amount makes the sum 64-bit too, so it can't overflow before the clamp:
    // 2147483600 + 100 becomes 2147483647. The lower bound is negative, so a total can fall below
    // zero if the caller skips the balance check.
    const std::int64_t total = std::clamp<std::int64_t>(SettingsStore::Get(key) + amount,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
    SettingsStore::Set(key, static_cast<std::int32_t>(total));
}

}  // namespace

void ItemUnlocks::Load() {
    GameProcessState& state = GameProcessState::Get();
    if (state.boughtItemsLoaded) return;
    std::vector<std::string>& bought = state.boughtItems;
    bought = SettingsStore::Get(SettingsKeys::ItemsPurchasedPrefs);
    // Missing ids go to the end in memory only; they reach the store when SaveUnlocked next writes
    // the whole list.
    for (std::string_view id : kAlwaysOwned) {
        if (std::find(bought.begin(), bought.end(), id) == bought.end()) bought.emplace_back(id);
    }
    state.boughtItemsLoaded = true;
}

std::vector<std::string>& ItemUnlocks::Bought() {
    Load();
    return GameProcessState::Get().boughtItems;
}

const std::vector<std::string>& ItemUnlocks::BoughtItems() {
    return Bought();
}

bool ItemUnlocks::CheckUnlocked(std::string_view itemName) {
    const std::vector<std::string>& bought = Bought();
    // Only the asked id is lowered, and list entries are compared as they stand, so ids have to
    // enter the list in lower case.
    const std::string id = AsciiText::Lower(itemName);
    engine::Log::Info("CheckUnlocked " + id);
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}

bool ItemUnlocks::SaveUnlocked(std::string_view itemName, bool autoSave) {
    std::vector<std::string>& bought = Bought();
    engine::Log::Info(fmt::format("SaveBought {}", itemName));
    std::string id = AsciiText::Lower(itemName);
    // One over-long id in the list would make every later write of the list fail.
    if (id.size() > StringArrayCodec::MaxEntryLength) {
        engine::Log::Errorf("Item id of {} characters is too long to own (at most {})", id.size(),
                            StringArrayCodec::MaxEntryLength);
        return false;
    }
    if (std::find(bought.begin(), bought.end(), id) == bought.end()) bought.push_back(std::move(id));
    bool stored = SettingsStore::Set(SettingsKeys::ItemsPurchasedPrefs, bought);
    // The flush runs only after an accepted write, so the result covers both steps when autoSave
    // is set.
    if (stored && autoSave) stored = SettingsStore::Save();
    engine::Log::Info(kDumpRule);
    for (const std::string& item : bought) engine::Log::Info(item);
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
    // Widening comes before the minus sign because the negation of -2147483648 doesn't fit in 32
    // bits.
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

}  // namespace game
