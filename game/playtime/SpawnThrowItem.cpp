/*
 * Keeps at most one spawner per scene marked as active and lets it bring in throwable items. Start
 * claims the mark before it runs the toy's own GameStart, and a swiped item asks the marked
 * spawner for its successor when it is removed. Instance finds the mark by search, so callers need
 * no link to the toy.
 */
#include "game/playtime/SpawnThrowItem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "game/playtime/CatController.h"
#include "game/playtime/SwipeScript.h"

namespace game {

SpawnThrowItem* SpawnThrowItem::Instance(const engine::Scene& scene) {
    for (SpawnThrowItem* spawner : scene.FindObjectsOfType<SpawnThrowItem>(true))
        if (spawner->active_) return spawner;
    return nullptr;
}

void SpawnThrowItem::BecomeActive() {
    for (SpawnThrowItem* spawner : scene().FindObjectsOfType<SpawnThrowItem>(true))
        spawner->active_ = spawner == this;
}

void SpawnThrowItem::Start() {
    BecomeActive();
    GameStart();
}

void SpawnThrowItem::Spawn() {
    // With no prefabs there is no index to draw, so an empty list spawns nothing.
    if (ItemsToSpawn.empty()) return;
    const std::string& item =
        ItemsToSpawn[context().random.Range(0, static_cast<int>(ItemsToSpawn.size()))];
    engine::GameObject* clone = scene().Instantiate(item, transform().position(), transform().rotation());
    if (!clone) return;
    if (CatController* cat = CatController::Instance(scene())) cat->LookAtObject(&clone->transform());
}

void SpawnThrowItem::Cleanup() {
    engine::Log::Info("SpawnThrowItem Cleanup");
    // Items are switched off here rather than destroyed.
    for (SwipeScript* item : scene().FindObjectsOfType<SwipeScript>()) item->gameObject().SetActive(false);
    GameFinish();
}

void SpawnThrowItem::Describe(engine::TypeBuilder& b) {
    b.Field("ItemsToSpawn", &SpawnThrowItem::ItemsToSpawn).Operation("Spawn", &SpawnThrowItem::Spawn);
}

}  // namespace game
