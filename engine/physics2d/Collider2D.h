#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {

class Rigidbody2D;

/// The geometry of a 2D collider in its object's local XY plane, before the object's scale.
struct ColliderShape2D {
    /// Kinds of 2D geometry.
    enum class Kind { None, Box, Circle };
    /// Which geometry this is; None when the collider's settings are unusable.
    Kind kind = Kind::None;
    /// Centre of the shape.
    glm::vec2 offset{0};
    /// Box: half the edge lengths.
    glm::vec2 halfExtents{0.5f};
    /// Circle radius.
    float radius = 0.5f;
};

/// Base of the 2D colliders for side-view mini-games (physics in the XY plane): a shape on an
/// object, solid or a trigger, with friction and bounce.
class Collider2D : public Component {
public:
    static constexpr std::string_view TypeName = "Collider2D";
    /// Shape centre in the object's local XY plane.
    glm::vec2 Offset{0};
    /// A trigger reports overlaps instead of colliding.
    bool IsTrigger = false;
    /// Friction coefficient.
    float Friction = 0.4f;
    /// Restitution, 0 to 1.
    float Bounciness = 0;

    /// The geometry; Kind::None (with a logged reason) for unusable settings.
    virtual ColliderShape2D Shape() const = 0;
    /// The rigid body on this object, or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    /// Applies changed fields to the 2D world.
    void Refresh();
    /// A number the 2D world gives the collider when it first sees it, for stable ordering.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

    /// Declares the shared 2D collider fields.
    static void Describe(TypeBuilder& b) {
        b.Field("Offset", &Collider2D::Offset)
            .Field("IsTrigger", &Collider2D::IsTrigger)
            .Field("Friction", &Collider2D::Friction)
            .Field("Bounciness", &Collider2D::Bounciness);
    }

protected:
    /// Logs why this collider gets no shape and returns an empty one.
    ColliderShape2D Unusable(std::string_view reason) const;

private:
    friend class Physics2DWorld;
    uint64_t serial_ = 0;
};

}  // namespace engine
