#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/RecordCodec.h"

#include <vector>

namespace game {

/// A price in coins and diamonds; a part of 0 (or less) is no price in that currency.
struct Price {
    /// Coins asked.
    int coins = 0;
    /// Diamonds asked.
    int diamonds = 0;
    /// Whether nothing is asked.
    bool IsFree() const { return coins <= 0 && diamonds <= 0; }
};

/// One pet of the start menu: its model, price and the statistics shown for it.
struct PetInfo {
    /// The pet model in the menu.
    engine::Handle<engine::GameObject> Pet;
    /// Price in coins (0: none).
    int NumCoins = 0;
    /// Price in diamonds (0: none).
    int NumDiamonds = 0;
    /// Hit strength shown, in percent.
    int HitMod = 100;
    /// Jump strength shown, in percent.
    int JumpMod = 100;
    /// Running speed shown, in percent.
    int RunMod = 100;
    /// Whether the accessory tab is offered for this pet.
    bool AllowAccessories = true;
    /// The price.
    Price price() const { return {NumCoins, NumDiamonds}; }
    /// The members in scene data.
    static const std::vector<engine::RecordMember<PetInfo>>& Members();
};

/// One accessory of the start menu: its model and price.
struct AccessoryInfo {
    /// The accessory model in the menu.
    engine::Handle<engine::GameObject> Accessory;
    /// Price in coins (0: none).
    int NumCoins = 0;
    /// Price in diamonds (0: none).
    int NumDiamonds = 0;
    /// The price.
    Price price() const { return {NumCoins, NumDiamonds}; }
    /// The members in scene data.
    static const std::vector<engine::RecordMember<AccessoryInfo>>& Members();
};

}  // namespace game
