#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the 3D colliders: a shape on an object, solid or a trigger volume, with a surface
/// material. Colliders under a rigid body move with it; the others are static and follow their
/// transform at each fixed step.
class Collider : public Component {
public:
    static constexpr std::string_view TypeName = "Collider";
    /// Shape centre in the object's local space.
    glm::vec3 Center{0};
    /// A trigger reports overlaps instead of colliding.
    bool IsTrigger = false;
    /// Surface friction and bounce.
    PhysicMaterial Material;
    /// Whether navigation meshes treat this collider's top surfaces as ground to walk on.
    bool Walkable = false;

    /// The geometry in local space; Kind::None (with a logged reason) for unusable settings.
    virtual ColliderShape Shape() const = 0;
    /// The rigid body this collider moves with (on the object or a parent), or nullptr.
    Rigidbody* attachedRigidbody() const;
    /// Applies changed fields (shape, trigger flag, material) to the physics world.
    void Refresh();
    /// A number the physics world gives the collider when it first sees it, for stable ordering.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

    /// Declares the shared collider fields.
    static void Describe(TypeBuilder& b) {
        b.Field("Center", &Collider::Center)
            .Field("IsTrigger", &Collider::IsTrigger)
            .Field("Material", &Collider::Material)
            .Field("Walkable", &Collider::Walkable);
    }

protected:
    /// Logs why this collider gets no shape and returns an empty one.
    ColliderShape Unusable(std::string_view reason) const;

private:
    friend class PhysicsWorld;
    uint64_t serial_ = 0;
};

}  // namespace engine
