/*
 * Keeps the bowl sliding through a loop of delayed calls: Init schedules Slide, and the end of its
 * tween schedules the next one. ReturnToStart breaks that loop, and Init begins it again. Catches
 * come in through the trigger and leave the sliding untouched.
 */
#include "game/playtime/BowlMove.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/playtime/PlayTimeWallet.h"
#include "game/playtime/SpawnThrowItem.h"

namespace game {

void BowlMove::Start() {
    startPos_ = transform().position();
    started_ = true;
    Sparkle();
    Init();
}

void BowlMove::Init() {
    if (engine::GameObject* food = FoodInBowl.Get()) food->SetActive(false);
    // Drops a call still waiting, so a repeated Init does not leave two timers running.
    CancelInvoke("Slide");
    Invoke("Slide", WaitBetweenMove);
}

void BowlMove::Slide() {
    // The start is kept in world space and compared with the local x, as the bowl sits at
    // the room's root.
    const float u = context().random.Range(0.0f, 1.0f);
    glm::vec3 goal = transform().localPosition();
    // With a start x of 0 and u of 0.5, a bowl at 0 goes to -1.5, and the next slide with the same
    // u takes it to 1.5.
    goal.x = goal.x < startPos_.x ? startPos_.x + 1 + u : startPos_.x - 1 - u;
    moveTween_ = scene().tweens().MoveLocal(transform(), goal, MoveTime);
    moveTween_.OnComplete([this] { Invoke("Slide", WaitBetweenMove); });
}

void BowlMove::ReturnToStart() {
    moveTween_.Kill();
    CancelInvoke("Slide");
    // Before Start has run, startPos_ is still zero and would send the bowl to the origin.
    if (started_) transform().SetPosition(startPos_);
    if (engine::GameObject* food = FoodInBowl.Get()) food->SetActive(true);
}

void BowlMove::Sparkle() {
    if (!DiamondParticlePrefab.empty())
        scene().Instantiate(DiamondParticlePrefab, transform().position(), transform().rotation());
}

void BowlMove::OnTriggerEnter(engine::Collider& other) {
    // An item already being destroyed is skipped, so it is not paid for twice.
    if (!other.gameObject().CompareTag("throw_item") || other.gameObject().IsBeingDestroyed()) return;
    Sparkle();
    PayPlayTimeCoins(scene(), ThrowReward);
    scene().Destroy(other.gameObject());
    if (SpawnThrowItem* spawner = SpawnThrowItem::Instance(scene())) spawner->Spawn();
}

void BowlMove::Describe(engine::TypeBuilder& b) {
    b.Field("WaitBetweenMove", &BowlMove::WaitBetweenMove)
        .Field("MoveTime", &BowlMove::MoveTime)
        .Field("DiamondParticlePrefab", &BowlMove::DiamondParticlePrefab)
        .Field("FoodInBowl", &BowlMove::FoodInBowl)
        .Field("ThrowReward", &BowlMove::ThrowReward)
        .Operation("Slide", &BowlMove::Slide);
}

}  // namespace game
