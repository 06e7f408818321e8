#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A rectangle-shaped 2D collider.
class BoxCollider2D : public Collider2D {
public:
    static constexpr std::string_view TypeName = "BoxCollider2D";
    /// Width and height.
    glm::vec2 Size{1};

    ColliderShape2D Shape() const override;

    /// Declares the box fields.
    static void Describe(TypeBuilder& b) {
        Collider2D::Describe(b);
        b.Field("Size", &BoxCollider2D::Size);
    }
};

}  // namespace engine
