#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box-shaped collider.
class BoxCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "BoxCollider";
    /// Edge lengths in local space.
    glm::vec3 Size{1};

    ColliderShape Shape() const override;

    /// Declares the box fields.
    static void Describe(TypeBuilder& b) {
        Collider::Describe(b);
        b.Field("Size", &BoxCollider::Size);
    }
};

}  // namespace engine
