/*
 * Start stores the local pose, and a disturbance queues StartChopping, which puts that pose back
 * and restarts the chopping animation after kReturnSeconds.
 */
#include "game/people/GardenerBehavior.h"

namespace game {

void GardenerBehavior::Start() {
    initialPosition_ = transform().localPosition();
    initialRotation_ = transform().localEulerAngles();
}

void GardenerBehavior::HandleInteraction() {
    BeginDisturbance("GardenerBehavior HandleInteraction");
    // The string names the operation declared in Describe, so a rename has to change both.
    Invoke("StartChopping", kReturnSeconds);
}

void GardenerBehavior::StartChopping() {
    transform().SetLocalPosition(initialPosition_);
    transform().SetLocalEulerAngles(initialRotation_);
    SetTrigger("cutwood_trigger");
}

void GardenerBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Operation("StartChopping", &GardenerBehavior::StartChopping);
}

}  // namespace game
