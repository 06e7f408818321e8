#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere-shaped collider.
class SphereCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "SphereCollider";
    /// Radius in local space.
    float Radius = 0.5f;

    ColliderShape Shape() const override;

    /// Declares the sphere fields.
    static void Describe(TypeBuilder& b) {
        Collider::Describe(b);
        b.Field("Radius", &SphereCollider::Radius);
    }
};

}  // namespace engine
