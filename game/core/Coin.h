#pragma once

#include "game/core/Collectable.h"

namespace game {

/// A coin lying in a place.
class Coin : public Collectable {
public:
    static constexpr std::string_view TypeName = "Coin";
    /// Coins added before the bonus.
    int CoinValue = 25;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) { b.Field("CoinValue", &Coin::CoinValue); }

protected:
    void AddToWallet() override;
};

}  // namespace game
