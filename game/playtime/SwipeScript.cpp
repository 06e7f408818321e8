/*
 * Turns a touch into a throw and carries the item through to its removal. Update records where and
 * when the first touch began, and Throw compares that with the lift to get the force, the sound
 * and, unless hits pay, the coins. While the item touches the floor, its contacts send the cat
 * after it. A delayed DestorySwipeItem then asks the active spawner for the next item and destroys
 * this one, so each throw keeps the toy going.
 */
#include "game/playtime/SwipeScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/playtime/CatController.h"
#include "game/playtime/PlayTimeWallet.h"
#include "game/playtime/SpawnThrowItem.h"

#include <algorithm>

namespace game {
namespace {

// A swipe that begins and ends in one frame still takes a frame, so the forward force stays
// finite.
constexpr float kShortestSwipeSeconds = 0.02f;

}  // namespace

// With the default factors, a swipe of (30, 200) pixels in 0.25 seconds gives (30, 200, 200), the
// last from 50 / 0.25. Half the time doubles only the forward part. In fixed mode the sideways
// part still follows the swipe, while its height and duration no longer count.
glm::vec3 SwipeScript::ThrowForce(glm::vec2 swipe, float seconds) const {
    // The swipe runs from start to end; the force follows the same way.
    if (FixedThrow) return {swipe.x * throwForceInX, FixedThrowY, FixedThrowZ};
    return {swipe.x * throwForceInX, swipe.y * throwForceInY,
            throwForceInZ / std::max(seconds, kShortestSwipeSeconds)};
}

void SwipeScript::Update() {
    const auto& touches = context().input.touches();
    // Once thrown, the item ignores touches for the rest of its life, so it can be neither thrown
    // nor paid for twice by swiping.
    if (touches.empty() || thrown_) return;
    const engine::Touch& first = touches.front();
    const float now = context().time.time();
    if (first.phase == engine::TouchPhase::Began) {
        touchTimeStart_ = now;
        startPos_ = first.position;
        touchSeen_ = true;
    }
    // A finger that was already down when the item appeared has no start to measure from.
    if (first.phase == engine::TouchPhase::Ended && touchSeen_) Throw(first.position, now);
}

// Clearing touchSeen_ first means that a tap needs a new touch before it can become a throw.
void SwipeScript::Throw(glm::vec2 endPos, float now) {
    touchSeen_ = false;
    const glm::vec2 swipe = endPos - startPos_;
    // A tap leaves thrown_ false, so the item can be swiped again. With the default of 10 pixels,
    // a movement of (6, 7) is about 9.2 long and counts as a tap, while (6, 8) is exactly 10 and
    // throws.
    if (glm::length(swipe) < MinSwipeDistance) return;
    thrown_ = true;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        // A kinematic body does not respond to forces, so the flag has to be cleared before the
        // push.
        body->IsKinematic = false;
        body->AddForce(ThrowForce(swipe, now - touchTimeStart_));
    }
    // Removal is scheduled only after a real throw, so an item that was merely tapped stays in
    // place.
    Invoke("DestorySwipeItem", TimeLiveAfterThrow);
    gameObject().AddComponent<engine::AudioSource>().PlayOneShot(ThrowSound);
    if (!GiveRewardOnHit) GiveReward();
}

void SwipeScript::OnCollisionEnter(const engine::Collision& collision) { Landed(collision); }

void SwipeScript::OnCollisionStay(const engine::Collision& collision) { Landed(collision); }

// Reached from both the first contact and the continuing ones, so the cat's target is refreshed
// with the item's current position while it rolls on the floor.
void SwipeScript::Landed(const engine::Collision& collision) {
    if (!RunToObject || !collision.gameObject || !collision.gameObject->CompareTag("Floor")) return;
    if (CatController* cat = CatController::Instance(scene()); cat)
        cat->RunToPosition(transform().position());
}

void SwipeScript::DestorySwipeItem() {
    // A disabled spawner gets no request, which ends the chain of items.
    if (SpawnThrowItem* spawner = SpawnThrowItem::Instance(scene()); spawner && spawner->enabled())
        spawner->Spawn();
    // Only a cat still on its way is stopped and, a second later, told to go to its start
    // position. One that is not moving is left alone.
    if (CatController* cat = CatController::Instance(scene()); RunToObject && cat && cat->IsMoving()) {
        cat->StopMoving();
        cat->Invoke("GoToStartPos", 1);
    }
    scene().Destroy(gameObject());
}

void SwipeScript::Cleanup() { DestorySwipeItem(); }

void SwipeScript::GiveReward() { PayPlayTimeCoins(scene(), ThrowReward); }

void SwipeScript::HideItem() {
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

void SwipeScript::Describe(engine::TypeBuilder& b) {
    b.Field("throwForceInX", &SwipeScript::throwForceInX)
        .Field("throwForceInY", &SwipeScript::throwForceInY)
        .Field("throwForceInZ", &SwipeScript::throwForceInZ)
        .Field("FixedThrow", &SwipeScript::FixedThrow)
        .Field("FixedThrowY", &SwipeScript::FixedThrowY)
        .Field("FixedThrowZ", &SwipeScript::FixedThrowZ)
        .Field("RunToObject", &SwipeScript::RunToObject)
        .Field("TimeLiveAfterThrow", &SwipeScript::TimeLiveAfterThrow)
        .Field("ThrowReward", &SwipeScript::ThrowReward)
        .Field("ThrowSound", &SwipeScript::ThrowSound)
        .Field("GiveRewardOnHit", &SwipeScript::GiveRewardOnHit)
        .Field("MinSwipeDistance", &SwipeScript::MinSwipeDistance)
        .Operation("DestorySwipeItem", &SwipeScript::DestorySwipeItem)
        .Operation("GiveReward", &SwipeScript::GiveReward)
        .Operation("HideItem", &SwipeScript::HideItem);
}

}  // namespace game
