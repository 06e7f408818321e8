#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

/// The wallet of a scene: adds coins and diamonds, with the play-time bonus, to the stored
/// balances and shows them.
class CoinsManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CoinsManager";

    /// Shows the coin balance.
    engine::Handle<engine::Text> CoinsText;
    /// Shows the diamond balance.
    engine::Handle<engine::Text> DiamondsText;

    /// Shows the balances.
    void Start() override;
    /// Adds coins times the bonus.
    void AddCoins(std::int32_t numCoins, bool updateCoinsUI);
    /// Adds one diamond times the bonus, with the diamond effect at a world point.
    void AddDiamond(glm::vec3 position, bool updateCoinsUI);
    /// Adds one diamond times the bonus.
    void AddDiamond(bool updateCoinsUI);
    /// Shows the stored balances on the labels.
    void UpdateCoinsUI();
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void Collected(bool updateCoinsUI);
};

}  // namespace game
