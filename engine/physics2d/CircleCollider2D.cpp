/*
 * Passes a valid Radius on as an unscaled circle; the 2D world scales it.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <fmt/format.h>

namespace engine {

ColliderShape2D CircleCollider2D::Shape() const {
    // NaN fails this test too.
    if (!(Radius > 0)) return Unusable(fmt::format("radius {} must be positive", Radius));
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Circle;
    shape.offset = Offset;
    shape.radius = Radius;
    return shape;
}

}  // namespace engine
