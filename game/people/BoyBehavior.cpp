/*
 * Sets up one of two activities each time the boy is enabled and undoes it when he is disturbed.
 * OnEnable stores the choice in currentActivity_, and HandleInteraction reads it to know which
 * prop to take away, so the choice has to be made first.
 */
#include "game/people/BoyBehavior.h"

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/motion/SplineAnimator.h"
#include "game/people/PersonProps.h"

namespace game {

void BoyBehavior::OnEnable() {
    // The 2 matches the two BoyActivity values; the else branch below takes everything that is not
    // ReadingBook.
    currentActivity_ = ChooseActivity<BoyActivity>(2);
    if (currentActivity_ == BoyActivity::ReadingBook) {
        engine::Log::Info("ReadingBook");
        StartReading();
    } else {
        engine::Log::Info("RemoteControlTank");
        StartDriving();
    }
}

// Both start methods set all three props, so nothing from an earlier activity stays visible.
// Without a chair only its placement is skipped, and the trigger still fires.
void BoyBehavior::StartReading() {
    ShowProp(Tank, false);
    ShowProp(Book, true);
    ShowProp(RemoteControl, false);
    if (engine::Transform* chair = Chair.Get()) {
        chair->SetLocalPosition(ChairPosition);
        chair->SetRotation(engine::QuatFromEuler(ChainAngles));
    }
    SetTrigger("read_trigger");
}

void BoyBehavior::StartDriving() {
    ShowProp(RemoteControl, true);
    ShowProp(Tank, true);
    ShowProp(Book, false);
    SetTrigger("rc_trigger");
    SetTankDriving(true);
}

void BoyBehavior::SetTankDriving(bool driving) const {
    engine::GameObject* tank = Tank.Get();
    auto* route = tank ? tank->GetComponent<engine::SplineAnimator>() : nullptr;
    if (!route) return;
    // Stopping only disables the animator, with no rewind here.
    route->SetEnabled(driving);
    if (driving) route->Play();
}

void BoyBehavior::HandleInteraction() {
    BeginDisturbance("BoyBehavior HandleInteraction");
    if (currentActivity_ == BoyActivity::ReadingBook) {
        ShowProp(Book, false);
        return;
    }
    // The tank itself stays visible where it stopped.
    ShowProp(RemoteControl, false);
    SetTankDriving(false);
}

void BoyBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("RemoteControl", &BoyBehavior::RemoteControl)
        .Field("Book", &BoyBehavior::Book)
        .Field("Tank", &BoyBehavior::Tank)
        .Field("Chair", &BoyBehavior::Chair)
        .Field("ChairPosition", &BoyBehavior::ChairPosition)
        .Field("ChainAngles", &BoyBehavior::ChainAngles);
}

}  // namespace game
