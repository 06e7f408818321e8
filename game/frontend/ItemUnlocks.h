#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The process-wide list of owned pets, accessories and places (lower-case ids), kept in the
/// settings store, plus plain helpers for the stored coin and diamond totals.
class ItemUnlocks {
public:
    /// Id prefix of pets ("pet_sammy").
    static constexpr std::string_view PetPrefix = "pet_";
    /// Id prefix of accessories ("accs_none").
    static constexpr std::string_view AccsPrefix = "accs_";
    /// Id prefix of places ("place_beach").
    static constexpr std::string_view PlacePrefix = "place_";

    /// Reads the stored list, once per process, and adds the always-owned ids that are missing.
    static void Load();
    /// The owned ids in the order they were added (loads the list first if needed).
    static const std::vector<std::string>& BoughtItems();
    /// Whether the id, lowered, is owned.
    static bool CheckUnlocked(std::string_view itemName);
    /// Adds the lowered id if missing and stores the whole list, flushing the store when
    /// autoSave is set; false when the id is too long to store or the store refused the write.
    static bool SaveUnlocked(std::string_view itemName, bool autoSave);

    /// Adds to the stored coin total (no bonus, no flush).
    static void AddCoins(std::int32_t numCoins);
    /// Adds to the stored diamond total (no bonus, no flush).
    static void AddDiamonds(std::int32_t numDiamonds);
    /// Takes from the stored coin total; the caller checks the balance first.
    static void RemoveCoins(std::int32_t numCoins);
    /// Takes from the stored diamond total; the caller checks the balance first.
    static void RemoveDiamonds(std::int32_t numDiamonds);
    /// The stored coin total (0 when absent).
    static std::int32_t GetNumCoins();
    /// The stored diamond total (0 when absent).
    static std::int32_t GetNumDiamonds();

private:
    /// The loaded list of owned ids.
    static std::vector<std::string>& Bought();
};

}  // namespace game
