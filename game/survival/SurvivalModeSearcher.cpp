/*
 * Moves a searcher between random waypoints and lets it chase or catch the pet. StartSearch sets
 * up a repeated CheckSearchMode, which measures the distance first, then the line of sight, then
 * the angle, and hands over to FindPet or PatrolRandom. CurrentTarget carries the state between
 * checks: when it is the pet, the last decision was to chase. A catch goes to the round
 * controller, which calls CancelSearching on all searchers.
 */
#include "game/survival/SurvivalModeSearcher.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/core/Game.h"
#include "game/survival/SurvivalModeGame.h"

#include <glm/gtx/vector_angle.hpp>

namespace game {
namespace {

constexpr float kCheckEvery = 0.5f;

// Looked up afresh at each check; a null result makes CheckSearchMode skip that check and leave
// the searcher as it was.
engine::Transform* Quarry() {
    Game* game = Game::Instance();
    engine::GameObject* pet = game ? game->PetPlayer.Get() : nullptr;
    return pet ? &pet->transform() : nullptr;
}

// Whether a transform belongs to the pet: the pet object, one of its parts or its root.
bool PartOfPet(const engine::Transform& hit, const engine::Transform& pet) {
    return &hit == &pet || hit.IsChildOf(pet) || pet.IsChildOf(hit);
}

// The cues belong to the round and are shared by all searchers, so the latest call decides.
void ShowChaseCues(bool nearby) {
    if (SurvivalModeGame* round = SurvivalModeGame::Instance()) round->ShowNearby(nearby);
}

}  // namespace

void SurvivalModeSearcher::Describe(engine::TypeBuilder& b) {
    b.Field("PatrolWaypoints", &SurvivalModeSearcher::PatrolWaypoints)
        .Field("StoppingDistance", &SurvivalModeSearcher::StoppingDistance)
        .Field("FoundPetDistance", &SurvivalModeSearcher::FoundPetDistance)
        .Field("FoundPetViewAngle", &SurvivalModeSearcher::FoundPetViewAngle)
        .Field("CaughtPetDistance", &SurvivalModeSearcher::CaughtPetDistance)
        .Field("FoundPetNavMeshSpeed", &SurvivalModeSearcher::FoundPetNavMeshSpeed)
        .Field("NormalNavMeshSpeed", &SurvivalModeSearcher::NormalNavMeshSpeed)
        .Field("EyeHeight", &SurvivalModeSearcher::EyeHeight)
        .Operation("StartSearch", &SurvivalModeSearcher::StartSearch)
        .Operation("CancelSearching", &SurvivalModeSearcher::CancelSearching)
        .Operation("CheckSearchMode", &SurvivalModeSearcher::CheckSearchMode);
}

void SurvivalModeSearcher::StartSearch() {
    CurrentSearchMode = SearchMode::Patrol;
    // The agent is fetched here, so the methods that steer it leave movement alone until
    // StartSearch has run.
    navMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
    PatrolRandom(true);
    // Dropping an earlier repetition first keeps a second start from doubling the checks.
    CancelInvoke("CheckSearchMode");
    InvokeRepeating("CheckSearchMode", kCheckEvery, kCheckEvery);
}

// The new waypoint may be the same as the old one. With no waypoints the previous target is kept.
void SurvivalModeSearcher::PatrolRandom(bool newPoint) {
    if (newPoint && !PatrolWaypoints.empty()) {
        const int pick = context().random.Range(0, static_cast<int>(PatrolWaypoints.size()));
        CurrentTarget = PatrolWaypoints[static_cast<size_t>(pick)];
    }
    engine::Transform* target = CurrentTarget.Get();
    if (engine::NavMeshAgent* agent = navMeshAgent.Get(); agent && target)
        agent->SetDestination(target->position());
    ShowChaseCues(false);
}

void SurvivalModeSearcher::FindPet(engine::Transform& pet) {
    CurrentTarget = &pet;
    // The destination is the pet's position at this moment, so a chase follows it in half-second
    // steps as the checks repeat.
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetDestination(pet.position());
    SetAgentSpeed(FoundPetNavMeshSpeed);
    ShowChaseCues(true);
}

void SurvivalModeSearcher::CheckSearchMode() {
    engine::Transform* pet = Quarry();
    if (!pet) return;
    const glm::vec3 here = transform().position();
    const glm::vec3 toPet = pet->position() - here;
    const float distance = glm::length(toPet);
    CurrentDistToPet = distance;
    CurrentSearchMode = distance <= FoundPetDistance ? SearchMode::Following : SearchMode::Patrol;
    // Tested before sight and angle, so a pet behind the searcher or behind a wall is caught too.
    // A chase can therefore happen only at distances above CaughtPetDistance and up to
    // FoundPetDistance.
    if (distance <= CaughtPetDistance) {
        CurrentSearchMode = SearchMode::Caught;
        if (SurvivalModeGame* round = SurvivalModeGame::Instance()) round->PetCaught();
        return;
    }
    if (CurrentSearchMode == SearchMode::Following) {
        if (!InPlainSight(*pet)) {
            CurrentSearchMode = SearchMode::Patrol;
        } else {
            const glm::vec3 facing = transform().forward();
            // glm::angle needs unit vectors, and the guards avoid dividing by zero; a zero length
            // counts as straight ahead. Facing (0, 0, 1) with the pet offset by (3, 0, 3) gives 45
            // degrees, which is outside a limit of 40.
            CurrentAngleToPet = glm::length(facing) > 0 && distance > 0
                                    ? glm::degrees(glm::angle(glm::normalize(facing),
                                                              toPet / distance))
                                    : 0;
            if (CurrentAngleToPet <= FoundPetViewAngle) {
                engine::Log::Infof("found pet {}", CurrentAngleToPet);
                FindPet(*pet);
            } else {
                CurrentSearchMode = SearchMode::Patrol;
            }
        }
    }
    if (CurrentSearchMode != SearchMode::Patrol) return;
    engine::Transform* target = CurrentTarget.Get();
    // Patrol mode with the pet still as target means the chase has just ended. The searcher then
    // turns to a waypoint at once, without first walking to where the pet was last seen.
    const bool chaseLost = target == pet;
    if (chaseLost || !target || glm::distance(here, target->position()) <= StoppingDistance) {
        PatrolRandom(true);
        SetAgentSpeed(NormalNavMeshSpeed);
    }
}

// Both ends are raised equally, so the ray runs parallel to the line between the two positions.
// The first hit that is not the searcher's own decides, which needs the hits ordered from nearest
// to farthest. No such hit means a clear view.
bool SurvivalModeSearcher::InPlainSight(const engine::Transform& pet) const {
    const glm::vec3 lift(0, EyeHeight, 0);
    const glm::vec3 eye = transform().position() + lift;
    const glm::vec3 line = pet.position() + lift - eye;
    const float length = glm::length(line);
    if (length <= 0) return true;
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(scene(), eye, line / length, length,
                                     engine::LayerMask::kAll, false)) {
        if (!hit.transform) continue;
        if (hit.transform == &transform() || hit.transform->IsChildOf(transform())) continue;
        return PartOfPet(*hit.transform, pet);
    }
    return true;
}

void SurvivalModeSearcher::SetAgentSpeed(float speed) {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->Speed = speed;
}

void SurvivalModeSearcher::CancelSearching() {
    CancelInvoke("CheckSearchMode");
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        // The path is dropped while the agent is still enabled; the animator is switched off last,
        // so the pose freezes.
        agent->ResetPath();
        agent->SetEnabled(false);
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

}  // namespace game
