/*
 * Pairs the names used in scene data with the fields of the pet and accessory records. Each table
 * is built on the first call and shared afterwards, so the returned references stay valid until
 * the program shuts down.
 */
#include "game/frontend/PetCatalogue.h"

namespace game {

// A field added to PetInfo needs an entry here to be part of the table; renaming an entry changes
// the name that scene data has to use.
const std::vector<engine::RecordMember<PetInfo>>& PetInfo::Members() {
    static const std::vector<engine::RecordMember<PetInfo>> members = {
        engine::Member("Pet", &PetInfo::Pet),
        engine::Member("NumCoins", &PetInfo::NumCoins),
        engine::Member("NumDiamonds", &PetInfo::NumDiamonds),
        engine::Member("HitMod", &PetInfo::HitMod),
        engine::Member("JumpMod", &PetInfo::JumpMod),
        engine::Member("RunMod", &PetInfo::RunMod),
        engine::Member("AllowAccessories", &PetInfo::AllowAccessories),
    };
    return members;
}

const std::vector<engine::RecordMember<AccessoryInfo>>& AccessoryInfo::Members() {
    static const std::vector<engine::RecordMember<AccessoryInfo>> members = {
        engine::Member("Accessory", &AccessoryInfo::Accessory),
        engine::Member("NumCoins", &AccessoryInfo::NumCoins),
        engine::Member("NumDiamonds", &AccessoryInfo::NumDiamonds),
    };
    return members;
}

}  // namespace game
