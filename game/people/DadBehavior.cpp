/*
 * Runs a repeating putt as a routine and ends it for good on the first disturbance. OnEnable
 * records the standing position and starts the routine, which sets down a ball, fires the swing
 * trigger and pushes the ball. PlaceBall and Putt share the ball through currentGolfBall_, and
 * HandleInteraction stops the routine before it destroys the component.
 */
#include "game/people/DadBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/people/EmotionTrigger.h"
#include "game/people/GolfBall.h"
#include "game/people/PersonProps.h"

namespace game {
namespace {

// A putt is straight one time in four; otherwise it is pulled a little to one side.
constexpr float kStraightPuttAbove = 0.75f;
// Sideways part for 1 forward: at most 0.1, about 5.7 degrees off line.
constexpr float kPullSpread = 0.1f;
// The ball is set down, a second later he swings, a second later it rolls.
constexpr float kSetUpSeconds = 1;
constexpr float kSwingSeconds = 1;

}  // namespace

void DadBehavior::OnEnable() {
    ShowProp(GolfClub, true);
    currentActivity_ = ChooseActivity<DadActivity>(1);
    // A zero vector means not recorded yet. This must come before the routine starts, as its first
    // step moves him to startPos_.
    if (startPos_ == glm::vec3(0)) startPos_ = transform().localPosition();
    if (currentActivity_ == DadActivity::Putting) puttRoutine_ = StartRoutine(PuttRoutine());
}

engine::Routine DadBehavior::PuttRoutine() {
    // With the default wait of 10 seconds, the ball is placed at 0, the swing starts at 1, the
    // ball is pushed at 2 and the next round begins at 12. Resetting the position each round keeps
    // small shifts from adding up.
    while (currentActivity_ == DadActivity::Putting) {
        transform().SetLocalPosition(startPos_);
        PlaceBall();
        co_await engine::WaitForSeconds(kSetUpSeconds);
        SetTrigger("putter_trigger");
        co_await engine::WaitForSeconds(kSwingSeconds);
        Putt();
        co_await engine::WaitForSeconds(timeToNextPut_);
        if (stopPutting_) co_return;
    }
}

void DadBehavior::PlaceBall() {
    engine::GameObject* room = RoomObject.Get();
    engine::GameObject* ball =
        scene().Instantiate(GolfBallPrefab, room ? &room->transform() : nullptr);
    // Stored before the null check, so a failed instantiation also clears the previous ball and
    // Putt does not push that one again.
    currentGolfBall_ = ball;
    if (!ball) return;
    if (engine::GameObject* start = BallStartPoint.Get())
        ball->transform().SetPosition(start->transform().position());
    if (auto* golfBall = ball->GetComponent<GolfBall>()) golfBall->DadBehavior = this;
    if (auto* trigger = ball->GetComponent<EmotionTrigger>())
        trigger->SetFirstCharacter(gameObject());
}

void DadBehavior::Putt() {
    const float r = context().random.Value();
    engine::GameObject* ball = currentGolfBall_.Get();
    auto* body = ball ? ball->GetComponent<engine::Rigidbody>() : nullptr;
    // A ball that is gone or has no Rigidbody skips the push, and the routine carries on.
    if (!body) return;
    const glm::vec3 direction =
        r > kStraightPuttAbove
            ? glm::vec3(-1, 0, 0)
            : glm::vec3(-1, 0, context().random.Range(-kPullSpread, kPullSpread));
    // With a strength of 2000 this is -2000 along x and between -200 and 200 along z.
    body->AddForce(puttStrength_ * direction, engine::ForceMode::Force);
}

void DadBehavior::HandleInteraction() {
    BeginDisturbance("DadBehavior HandleInteraction");
    if (currentActivity_ == DadActivity::Putting) {
        stopPutting_ = true;
        ShowProp(GolfClub, false);
    }
    StopRoutine(puttRoutine_);
    scene().Destroy(*this);
}

void DadBehavior::HandleGoodPutt() {
    engine::Log::Info("HandleGoodPutt");
    SetTrigger("cheer_trigger");
}

void DadBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("GolfBallPrefab", &DadBehavior::GolfBallPrefab)
        .Field("RoomObject", &DadBehavior::RoomObject)
        .Field("GolfClub", &DadBehavior::GolfClub)
        .Field("BallStartPoint", &DadBehavior::BallStartPoint)
        .Operation("HandleGoodPutt", &DadBehavior::HandleGoodPutt);
}

}  // namespace game
