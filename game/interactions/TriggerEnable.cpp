/*
 * Switches two objects in opposite directions as tagged colliders enter and leave. Either handle
 * may be empty, and the other object still switches; colliders with other tags change nothing.
 */
#include "game/interactions/TriggerEnable.h"

#include "engine/physics/Collider.h"

namespace game {

void TriggerEnable::Show(bool inside) {
    if (engine::GameObject* out = TriggerOut.Get()) out->SetActive(!inside);
    if (engine::GameObject* in = TriggerIn.Get()) in->SetActive(inside);
}

void TriggerEnable::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(TriggerTag)) Show(true);
}

void TriggerEnable::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(TriggerTag)) Show(false);
}

}  // namespace game
