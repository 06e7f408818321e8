#include "game/multiplayer/CoinsManagerMultiplayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/TimePlayedModifier.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/multiplayer/MultiplayerGame.h"

#include <fmt/format.h>

namespace game {
namespace {

void ShowOn(engine::Scene& scene, const char* label, std::int32_t value) {
    if (engine::GameObject* object = scene.Find(label))
        if (auto* text = object->GetComponent<engine::Text>()) text->SetText(fmt::format("{}", value));
}

}  // namespace

void CoinsManagerMultiplayer::Describe(engine::TypeBuilder& b) {
    b.Operation("UpdateCoinsUI", &CoinsManagerMultiplayer::UpdateCoinsUI);
}

void CoinsManagerMultiplayer::Start() {
    UpdateCoinsUI();
    if (engine::GameObject* object = scene().Find("ModifierLabel"))
        if (auto* text = object->GetComponent<engine::Text>())
            text->SetText(fmt::format("{}x", TimePlayedModifier::ScoreBonusModifier()));
}

void CoinsManagerMultiplayer::UpdateCoinsUI() {
    ShowOn(scene(), "CoinsLabel", ItemUnlocks::GetNumCoins());
    ShowOn(scene(), "DiamondsLabel", ItemUnlocks::GetNumDiamonds());
}

void CoinsManagerMultiplayer::AddCoins(std::int32_t numCoins, bool updateCoinsUI) {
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
