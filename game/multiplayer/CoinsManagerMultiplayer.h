#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace game {

/// The local player's wallet in a multiplayer scene: the same stored coins and diamonds as in
/// single play, shown on the scene's "CoinsLabel" and "DiamondsLabel".
class CoinsManagerMultiplayer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CoinsManagerMultiplayer";

    /// Shows the stored coins and diamonds.
    void UpdateCoinsUI();
    /// Adds coins times the play-time bonus.
    void AddCoins(std::int32_t numCoins, bool updateCoinsUI);
    /// Adds one diamond times the play-time bonus.
    void AddDiamonds(bool updateCoinsUI);

    void Start() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void Collected(bool updateCoinsUI);
};

}  // namespace game
