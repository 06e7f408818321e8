#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A circle-shaped 2D collider.
class CircleCollider2D : public Collider2D {
public:
    static constexpr std::string_view TypeName = "CircleCollider2D";
    /// Radius.
    float Radius = 0.5f;

    ColliderShape2D Shape() const override;

    /// Declares the circle fields.
    static void Describe(TypeBuilder& b) {
        Collider2D::Describe(b);
        b.Field("Radius", &CircleCollider2D::Radius);
    }
};

}  // namespace engine
