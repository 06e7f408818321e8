/*
 * Turns a touch by the "Player" object into one payment. Both destruction checks keep a second
 * contact from paying again before the object is gone.
 */
#include "game/core/Collectable.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace game {

void Collectable::Collect(engine::GameObject& by) {
    if (!by.CompareTag("Player") || IsBeingDestroyed() || gameObject().IsBeingDestroyed()) return;
    AddToWallet();
    scene().Destroy(gameObject());
}

void Collectable::OnTriggerEnter(engine::Collider& other) {
    Collect(other.gameObject());
}

}  // namespace game
