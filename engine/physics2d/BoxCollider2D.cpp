/*
 * Turns a valid Size into unscaled half extents, so 2 by 1 gives (1, 0.5).
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <fmt/format.h>

namespace engine {

ColliderShape2D BoxCollider2D::Shape() const {
    // Negated so that NaN fails too.
    if (!(Size.x > 0 && Size.y > 0))
        return Unusable(fmt::format("size ({}, {}) must be positive", Size.x, Size.y));
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Box;
    shape.offset = Offset;
    shape.halfExtents = Size * 0.5f;
    return shape;
}

}  // namespace engine
