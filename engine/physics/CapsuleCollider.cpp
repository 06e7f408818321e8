/*
 * Turns the capsule fields into a shape, or into an empty one when they are unusable.
 */
#include "engine/physics/CapsuleCollider.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    // Written as negated comparisons so that NaN is rejected too.
    if (!(Radius > 0) || !(Height > 0))
        return Unusable(fmt::format("radius {} and height {} must be positive", Radius, Height));
    if (Direction < 0 || Direction > 2)
        return Unusable(fmt::format("direction {} must be 0, 1 or 2", Direction));
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Center;
    shape.radius = Radius;
    // Height can't be less than the two caps: radius 0.5 with height 0.6 becomes 1, a sphere.
    shape.height = std::max(Height, 2 * Radius);
    shape.axis = Direction;
    return shape;
}

}  // namespace engine
