#include "game/playtime/JumpUpScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/playtime/CatAnimation.h"
#include "game/playtime/PlayTimeGame.h"

namespace game {
namespace {

// The agent brakes to its stopping distance give or take rounding, which differs with the
// frame time: a centimetre of slack keeps the arrival from depending on it.
constexpr float kArrivalSlack = 0.01f;

}  // namespace

void JumpUpScreen::Init() {
    engine::Log::Info("JumpUpScreen");
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent || !JumpAtPosition) return;
    agent->SetStopped(false);
    agent->SetDestination(JumpAtPosition->position());
    started_ = true;
}

void JumpUpScreen::Update() {
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return;
    if (engine::Animator* animator = anim.Get())
        animator->SetFloat(CatAnimation::kWalkRunSpeed, glm::length(agent->velocity()));
    // Before the walk is asked for there is no path, which must not read as arrived.
    if (!started_ || arrived_) return;
    const bool standing = !agent->hasPath() || glm::length(agent->velocity()) == 0;
    if (agent->remainingDistance() > agent->StoppingDistance + kArrivalSlack || !standing) return;
    arrived_ = true;
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(CatAnimation::kJumpScreenTrigger);
    Invoke("Finish", WaitArrivalTime);
}

void JumpUpScreen::Finish() {
    if (PlayTimeGame* game = PlayTimeGame::Instance(scene())) game->StartMenuLevel();
}

void JumpUpScreen::Describe(engine::TypeBuilder& b) {
    b.Field("JumpAtPosition", &JumpUpScreen::JumpAtPosition)
        .Field("navMeshAgent", &JumpUpScreen::navMeshAgent)
        .Field("anim", &JumpUpScreen::anim)
        .Field("WaitArrivalTime", &JumpUpScreen::WaitArrivalTime)
        .Operation("Finish", &JumpUpScreen::Finish);
}

}  // namespace game
