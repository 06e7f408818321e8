/*
 * Credits coins and diamonds to the balances kept by ItemUnlocks and mirrors them on two labels.
 * Every credit passes through WithBonus, then through Collected, which refreshes the labels on
 * request and plays the sound. The component holds no balance of its own, so the labels show what
 * ItemUnlocks reports.
 */
#include "game/core/CoinsManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/SettingsStore.h"
#include "game/core/TimePlayedModifier.h"
#include "game/frontend/ItemUnlocks.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Multiplies in 64 bits and clamps, so a large amount cannot wrap round: 25 at a bonus of 2 gives
// 50, while 2000000000 at 2 stops at 2147483647.
std::int32_t WithBonus(std::int32_t amount) {
    const std::int64_t total =
        static_cast<std::int64_t>(amount) * TimePlayedModifier::ScoreBonusModifier();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ShowTotal(const engine::Handle<engine::Text>& label, std::int32_t total) {
    if (engine::Text* text = label.Get()) text->SetText(fmt::format("{}", total));
}

}  // namespace

void CoinsManager::Describe(engine::TypeBuilder& b) {
    b.Field("CoinsText", &CoinsManager::CoinsText)
        .Field("DiamondsText", &CoinsManager::DiamondsText)
        .Operation("UpdateCoinsUI", &CoinsManager::UpdateCoinsUI);
}

void CoinsManager::Start() {
    UpdateCoinsUI();
}

void CoinsManager::AddCoins(std::int32_t numCoins, bool updateCoinsUI) {
    ItemUnlocks::AddCoins(WithBonus(numCoins));
    Collected(updateCoinsUI);
}

void CoinsManager::AddDiamond(glm::vec3 position, bool updateCoinsUI) {
    // The credit comes first and does not depend on the effect, which needs a Game with a particle
    // prefab.
    AddDiamond(updateCoinsUI);
    Game* game = Game::Instance();
    if (game && !game->DiamondParticlePrefab.empty())
        scene().Instantiate(game->DiamondParticlePrefab, position, glm::quat(1, 0, 0, 0));
}

void CoinsManager::AddDiamond(bool updateCoinsUI) {
    ItemUnlocks::AddDiamonds(WithBonus(1));
    Collected(updateCoinsUI);
}

void CoinsManager::Collected(bool updateCoinsUI) {
    // The balance reaches the disk with the next paced flush, not with a sync per coin.
    if (updateCoinsUI) UpdateCoinsUI();
    // The sound plays even when the caller asked for no label refresh.
    if (Game* game = Game::Instance()) game->PlayCoinCollectSound();
}

void CoinsManager::UpdateCoinsUI() {
    ShowTotal(CoinsText, ItemUnlocks::GetNumCoins());
    ShowTotal(DiamondsText, ItemUnlocks::GetNumDiamonds());
}

}  // namespace game
