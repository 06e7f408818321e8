/*
 * Each enabling draws an activity at random and sets prop and animation to match; a disturbance
 * reads the stored choice to decide whether the guitar has to be hidden.
 */
#include "game/people/GirlBehavior.h"

#include "game/people/PersonProps.h"

namespace game {

void GirlBehavior::OnEnable() {
    // The 2 must match the number of enum values, because the drawn 0 or 1 is cast straight to
    // one.
    currentActivity_ = ChooseActivity<GirlActivitiy>(2);
    const bool playsGuitar = currentActivity_ == GirlActivitiy::Guitar;
    ShowProp(Guitar, playsGuitar);
    SetTrigger(playsGuitar ? "guitar_trigger" : "dance_trigger");
}

void GirlBehavior::HandleInteraction() {
    BeginDisturbance("GirlBehavior HandleInteraction");
    if (currentActivity_ == GirlActivitiy::Guitar) ShowProp(Guitar, false);
}

void GirlBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("Guitar", &GirlBehavior::Guitar);
}

}  // namespace game
