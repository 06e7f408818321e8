/*
 * Sends the cat from point to point in an endless loop. A delayed call picks a goal, Update
 * measures the distance to it, and on arrival the IdlePlay routine stands the cat still, plays a
 * trigger and picks the next goal. The pause flag is shared by these steps: while it is set,
 * Update starts nothing.
 */
#include "game/playtime/CatRandomBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/playtime/CatAnimation.h"

namespace game {

CatRandomBehavior* CatRandomBehavior::Instance(const engine::Scene& scene) {
    return scene.FindObjectOfType<CatRandomBehavior>(true);
}

void CatRandomBehavior::Awake() { startPos_ = transform().position(); }

void CatRandomBehavior::Start() { Init(); }

void CatRandomBehavior::Init() {
    Invoke("MoveToRandomPos", 1);
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetEnabled(true);
    catPaused_ = false;
}

void CatRandomBehavior::MoveToRandomPos() {
    engine::Log::Info("MoveToRandomPos");
    if (auto* ik = gameObject().GetComponent<engine::HeadLookAt>()) ik->SetEnabled(false);
    if (returnToHome_ || MoveToPoints.empty()) return;
    // The drawn number is used directly as an index, so the empty list has to be turned away
    // first.
    const auto& point = MoveToPoints[context().random.Range(0, static_cast<int>(MoveToPoints.size()))];
    if (!point) return;
    moveToPos_ = point->transform().position();
    hasGoal_ = true;
    RunToPosition(moveToPos_);
}

void CatRandomBehavior::RunToPosition(glm::vec3 runPosition) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get(); agent && agent->enabled()) {
        agent->SetStopped(false);
        agent->SetDestination(runPosition);
    }
    if (engine::Animator* anim = animator()) anim->SetFloat(CatAnimation::kWalkRunSpeed, WalkRunSpeed);
}

void CatRandomBehavior::Update() {
    if (!hasGoal_ || catPaused_) return;
    // With StopDistance 1, a cat 1.2 away keeps walking, and one at exactly 1 has arrived.
    if (glm::distance(transform().position(), moveToPos_) > StopDistance) return;
    // Set before the routine starts, so that the next frame cannot start a second idle play at the
    // same point.
    catPaused_ = true;
    StartRoutine(IdlePlay());
}

engine::Routine CatRandomBehavior::IdlePlay() {
    engine::Log::Info("RandomBehavior");
    StopMoving();
    co_await engine::WaitForSeconds(WaitBeforeBehaviorTime);
    if (!BehaviorAnimTriggers.empty()) {
        const std::string& trigger =
            BehaviorAnimTriggers[context().random.Range(0, static_cast<int>(BehaviorAnimTriggers.size()))];
        if (engine::Animator* anim = animator()) anim->SetTrigger(trigger);
    }
    co_await engine::WaitForSeconds(BehaviorTime);
    // The new goal replaces the reached one before the pause ends, or Update would find the cat
    // still at its old goal and idle again.
    MoveToRandomPos();
    catPaused_ = false;
}

void CatRandomBehavior::StopMoving() {
    catPaused_ = true;
    if (engine::NavMeshAgent* agent = navMeshAgent.Get(); agent && agent->enabled())
        agent->SetStopped(true);
    if (engine::Animator* anim = animator()) {
        anim->SetFloat(CatAnimation::kWalkRunSpeed, 0);
        anim->SetTrigger(CatAnimation::kIdleTrigger);
    }
}

void CatRandomBehavior::ReturnToStart() {
    returnToHome_ = true;
    RunToPosition(startPos_);
}

void CatRandomBehavior::StopAllRandomMovement() {
    StopMoving();
    // A waiting IdlePlay would otherwise resume, send the cat to a new goal and clear the pause.
    // The pending first walk is cancelled for the same reason.
    StopAllRoutines();
    CancelInvoke("MoveToRandomPos");
}

engine::Animator* CatRandomBehavior::animator() const {
    return gameObject().GetComponentInChildren<engine::Animator>(true);
}

// The operation carries the same string that Invoke and CancelInvoke are given, so rename them
// together.
void CatRandomBehavior::Describe(engine::TypeBuilder& b) {
    b.Field("StopDistance", &CatRandomBehavior::StopDistance)
        .Field("MoveToPoints", &CatRandomBehavior::MoveToPoints)
        .Field("BehaviorAnimTriggers", &CatRandomBehavior::BehaviorAnimTriggers)
        .Field("BehaviorTime", &CatRandomBehavior::BehaviorTime)
        .Field("WaitBeforeBehaviorTime", &CatRandomBehavior::WaitBeforeBehaviorTime)
        .Field("WalkRunSpeed", &CatRandomBehavior::WalkRunSpeed)
        .Field("navMeshAgent", &CatRandomBehavior::navMeshAgent)
        .Operation("MoveToRandomPos", &CatRandomBehavior::MoveToRandomPos);
}

}  // namespace game
