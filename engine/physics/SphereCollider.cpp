/*
 * Describes the sphere from its radius and centre, or reports it as Unusable when the radius is
 * zero, negative or NaN.
 */
#include "engine/physics/SphereCollider.h"

#include <fmt/format.h>

namespace engine {

ColliderShape SphereCollider::Shape() const {
    if (!(Radius > 0)) return Unusable(fmt::format("radius {} must be positive", Radius));
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = Center;
    shape.radius = Radius;
    return shape;
}

}  // namespace engine
