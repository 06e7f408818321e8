/*
 * Describes the box by its center and half its edge lengths, unless an edge is unusable.
 */
#include "engine/physics/BoxCollider.h"

#include <fmt/format.h>

namespace engine {

ColliderShape BoxCollider::Shape() const {
    // The negated test also catches NaN, which fails every comparison.
    if (!(Size.x > 0 && Size.y > 0 && Size.z > 0))
        return Unusable(fmt::format("size ({}, {}, {}) must be positive", Size.x, Size.y, Size.z));
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Center;
    shape.halfExtents = Size * 0.5f;
    return shape;
}

}  // namespace engine
