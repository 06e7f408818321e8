/*
 * Breaks up the walk in one pass: it stops the man's spline, hides the lead and sends the dog off
 * through its own animation trigger and MoveToPointInteraction. A missing spline or dog skips just
 * its own step.
 */
#include "game/people/DogWalkBehavior.h"

#include "engine/motion/SplineAnimator.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/MoveToPointInteraction.h"
#include "game/people/PersonProps.h"

namespace game {

void DogWalkBehavior::HandleInteraction() {
    BeginDisturbance("DogWalkBehavior HandleInteraction");
    if (engine::SplineAnimator* walk = WalkSpline.Get()) walk->SetEnabled(false);
    ShowProp(DogLead, false);
    if (engine::GameObject* dog = Dog.Get()) {
        // The trigger fires even if the dog has no MoveToPointInteraction to move it.
        InteractionSteps::SetTriggerInChildren(*dog, "trigger_runaway");
        if (auto* runAway = dog->GetComponent<MoveToPointInteraction>())
            runAway->HandleInteraction();
    }
    InteractionSteps::Untag(gameObject());
}

void DogWalkBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("DogLead", &DogWalkBehavior::DogLead)
        .Field("WalkSpline", &DogWalkBehavior::WalkSpline)
        .Field("Dog", &DogWalkBehavior::Dog);
}

}  // namespace game
