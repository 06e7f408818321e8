#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule-shaped collider (a cylinder with round caps) along a local axis.
class CapsuleCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider";
    /// Radius of the cylinder and caps.
    float Radius = 0.5f;
    /// Full height including both caps.
    float Height = 2;
    /// Local axis: 0 = x, 1 = y, 2 = z.
    int Direction = 1;

    ColliderShape Shape() const override;

    /// Declares the capsule fields.
    static void Describe(TypeBuilder& b) {
        Collider::Describe(b);
        b.Field("Radius", &CapsuleCollider::Radius)
            .Field("Height", &CapsuleCollider::Height)
            .Field("Direction", &CapsuleCollider::Direction);
    }
};

}  // namespace engine
