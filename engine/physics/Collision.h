#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// A contact between two colliders as seen from one of them: the fields describe the other.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// This object's collider that takes part in the contact.
    Collider* thisCollider = nullptr;
    /// The other collider's rigid body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The other collider's transform.
    Transform* transform = nullptr;
    /// The touching points (empty when the contact ended).
    std::vector<ContactPoint> contacts;
    /// Velocity of the other body relative to this one, as the contact began or went on.
    glm::vec3 relativeVelocity{0};
};

}  // namespace engine
