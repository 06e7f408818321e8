#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point where two 2D colliders touch.
struct ContactPoint2D {
    /// World position of the contact.
    glm::vec2 point{0};
    /// Contact normal, pointing from the other collider towards this one.
    glm::vec2 normal{0};
};

/// A 2D contact as seen from one of its colliders: the fields describe the other.
struct Collision2D {
    /// The other collider.
    Collider2D* collider = nullptr;
    /// This object's collider that takes part in the contact.
    Collider2D* otherCollider = nullptr;
    /// The other collider's rigid body, or nullptr when it is static.
    Rigidbody2D* rigidbody = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The other collider's transform.
    Transform* transform = nullptr;
    /// The touching points when the contact began (empty when it ended).
    std::vector<ContactPoint2D> contacts;
    /// Velocity of the other body relative to this one.
    glm::vec2 relativeVelocity{0};
};

}  // namespace engine
