#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/ColliderShape.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

class btCollisionShape;

namespace engine {

class Collider;
class Resources;

/// The collision shape of a group of colliders that move together, built for Bullet, with the
/// storage it points into. Child k of a compound shape is collider k.
class BulletShapes {
public:
    /// One collider to add, with its pose relative to the group's origin.
    struct Entry {
        /// The collider.
        Collider* collider = nullptr;
        /// Position of the collider's object relative to the group's origin.
        glm::vec3 position{0};
        /// Rotation of the collider's object relative to the group's origin.
        glm::quat rotation{1, 0, 0, 0};
        /// World scale of the collider's object.
        glm::vec3 scale{1};
    };

    /// Builds the shape of the entries that have usable geometry; mesh colliders become convex
    /// hulls when the group moves.
    BulletShapes(const std::vector<Entry>& entries, bool moving, const Resources& resources);
    ~BulletShapes();
    BulletShapes(const BulletShapes&) = delete;
    BulletShapes& operator=(const BulletShapes&) = delete;

    /// The root shape, or nullptr when no collider had usable geometry.
    btCollisionShape* shape() const { return root_; }
    /// Whether the root shape is a compound (contacts then name the child index).
    bool compound() const { return compound_; }
    /// The colliders that made it in, in child order.
    const std::vector<Handle<Collider>>& colliders() const { return colliders_; }
    /// The collider behind a contact or hit on a child (or on the single shape).
    Collider* ColliderAt(int childIndex) const;

private:
    struct Storage;
    btCollisionShape* Make(const ColliderShape& shape, glm::vec3 scale, bool moving,
                           const Resources& resources, const Collider& collider);

    std::unique_ptr<Storage> storage_;
    btCollisionShape* root_ = nullptr;
    bool compound_ = false;
    std::vector<Handle<Collider>> colliders_;
};

}  // namespace engine
