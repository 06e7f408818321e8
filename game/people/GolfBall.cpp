/*
 * Gives the ball a limited life, counted from Start, and until it ends reports to the dad when the
 * ball enters the cup's volume.
 */
#include "game/people/GolfBall.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/interactions/InteractionSteps.h"
#include "game/people/DadBehavior.h"

namespace game {

void GolfBall::Start() {
    Invoke("DestoryBall", destoryInSeconds_);
}

void GolfBall::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("GolfBall entered " + other.gameObject().name);
    // The exact object name decides, so renaming the cup in the scene stops the reports.
    if (other.gameObject().name != kCupName) return;
    // The namespace is needed here because the member DadBehavior hides the class of the same
    // name.
    if (game::DadBehavior* dad = DadBehavior.Get()) dad->HandleGoodPutt();
}

void GolfBall::DestoryBall() {
    InteractionSteps::DestroyObject(gameObject());
}

void GolfBall::Describe(engine::TypeBuilder& b) {
    b.Field("DadBehavior", &GolfBall::DadBehavior).Operation("DestoryBall", &GolfBall::DestoryBall);
}

}  // namespace game
