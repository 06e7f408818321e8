/*
 * Ties the bowl to the fish toy's run: it is shown and set up at the start, then returned and
 * hidden at the finish.
 */
#include "game/playtime/ThrowFish.h"

#include "engine/core/Log.h"
#include "game/playtime/BowlMove.h"

namespace game {

void ThrowFish::GameStart() {
    // Claimed here as well as in Start, so calling GameStart alone also makes this the active
    // spawner.
    BecomeActive();
    engine::Log::Info("GameStart");
    engine::GameObject* bowl = Bowl.Get();
    if (!bowl) return;
    bowl->SetActive(true);
    if (auto* slide = bowl->GetComponent<BowlMove>()) slide->Init();
}

void ThrowFish::GameFinish() {
    engine::GameObject* bowl = Bowl.Get();
    if (!bowl) return;
    if (auto* slide = bowl->GetComponent<BowlMove>()) slide->ReturnToStart();
    bowl->SetActive(false);
}

void ThrowFish::Describe(engine::TypeBuilder& b) {
    SpawnThrowItem::Describe(b);
    b.Field("Bowl", &ThrowFish::Bowl);
}

}  // namespace game
