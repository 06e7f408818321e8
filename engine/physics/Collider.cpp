/*
 * Links a collider to the physics world and to the rigid body that carries it; enabling, disabling
 * and Refresh all just mark the object dirty there.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, so the nearest enabled body wins and
    // disabled ones are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::Refresh() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->MarkDirty(gameObject());
}

void Collider::OnEnable() {
    Refresh();
}

void Collider::OnDisable() {
    Refresh();
}

ColliderShape Collider::Unusable(std::string_view reason) const {
    Log::Errorf("{} on '{}': {}; it gets no collision shape", type().name, transform().Path(),
                reason);
    return {};
}

}  // namespace engine
