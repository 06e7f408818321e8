/*
 * Shoves an object tagged Player backwards along its own facing when it hits the collider,
 * whichever side was touched.
 */
#include "game/pet/WallColliderRepel.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void WallColliderRepel::OnCollisionEnter(const engine::Collision& collision) {
    engine::Log::Info("WallRepel");
    engine::GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("Player")) return;
    engine::Log::Info("WallRepel Player");
    // A player without a Rigidbody on this same object is left alone.
    if (auto* body = other->GetComponent<engine::Rigidbody>())
        body->AddForce(-other->transform().forward() * RepelForce, engine::ForceMode::Impulse);
}

}  // namespace game
