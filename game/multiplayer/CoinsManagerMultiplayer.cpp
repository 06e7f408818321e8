/*
 * Adds collected coins and diamonds to the totals held by ItemUnlocks and mirrors them on the
 * scene's labels. Both Add methods scale the amount by the bonus of TimePlayedModifier and end in
 * Collected, which refreshes the labels on request and plays the pet's sound. The component keeps
 * no balance of its own, so the labels show what ItemUnlocks reports at that moment.
 */
#include "game/multiplayer/CoinsManagerMultiplayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "game/core/TimePlayedModifier.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/multiplayer/SceneLabel.h"
#include "game/multiplayer/MultiplayerGame.h"

#include <fmt/format.h>

namespace game {
void CoinsManagerMultiplayer::Describe(engine::TypeBuilder& b) {
    b.Operation("UpdateCoinsUI", &CoinsManagerMultiplayer::UpdateCoinsUI);
}

void CoinsManagerMultiplayer::Start() {
    UpdateCoinsUI();
    SceneLabel::Set(scene(), "ModifierLabel",
                    fmt::format("{}x", TimePlayedModifier::ScoreBonusModifier()));
}

void CoinsManagerMultiplayer::UpdateCoinsUI() {
    SceneLabel::Set(scene(), "CoinsLabel", fmt::format("{}", ItemUnlocks::GetNumCoins()));
    SceneLabel::Set(scene(), "DiamondsLabel", fmt::format("{}", ItemUnlocks::GetNumDiamonds()));
}

void CoinsManagerMultiplayer::AddCoins(std::int32_t numCoins, bool updateCoinsUI) {
    // With a bonus of 2, a coin worth 25 adds 50.
    ItemUnlocks::AddCoins(numCoins * TimePlayedModifier::ScoreBonusModifier());
    Collected(updateCoinsUI);
}

void CoinsManagerMultiplayer::AddDiamonds(bool updateCoinsUI) {
    ItemUnlocks::AddDiamonds(TimePlayedModifier::ScoreBonusModifier());
    Collected(updateCoinsUI);
}

void CoinsManagerMultiplayer::Collected(bool updateCoinsUI) {
    if (updateCoinsUI) UpdateCoinsUI();
    if (auto* pet = gameObject().GetComponent<MultiplayerGame>()) pet->PlayCoinCollectSound();
}

}  // namespace game
