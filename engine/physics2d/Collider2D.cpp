/*
 * Links colliders to the 2D world: enabling, disabling or refreshing one marks its whole object
 * for a rebuild, and nothing is copied at that moment.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The first enabled one, the same choice the world makes when it builds the body.
    for (Rigidbody2D* body : gameObject().GetComponents<Rigidbody2D>())
        if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider2D::Refresh() {
    if (Physics2DWorld* world = scene().FindSystem<Physics2DWorld>())
        world->MarkDirty(gameObject());
}

void Collider2D::OnEnable() {
    Refresh();
}

void Collider2D::OnDisable() {
    Refresh();
}

ColliderShape2D Collider2D::Unusable(std::string_view reason) const {
    Log::Errorf("{} on '{}': {}; it gets no collision shape", type().name, transform().Path(),
                reason);
    return {};
}

}  // namespace engine
