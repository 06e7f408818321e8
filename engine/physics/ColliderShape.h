#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

/// The geometry of a collider in its object's local space, before the object's scale.
struct ColliderShape {
    /// Kinds of collider geometry.
    enum class Kind { None, Box, Sphere, Capsule, Mesh };
    /// Which geometry this is; None when the collider's settings are unusable.
    Kind kind = Kind::None;
    /// Centre of the shape in the object's local space.
    glm::vec3 center{0};
    /// Box: half the edge lengths.
    glm::vec3 halfExtents{0.5f};
    /// Sphere and capsule radius.
    float radius = 0.5f;
    /// Capsule: full height including the caps.
    float height = 2;
    /// Capsule: the local axis it lies along (0 = x, 1 = y, 2 = z).
    int axis = 1;
    /// Mesh: the mesh resource path or "primitive:NAME".
    std::string mesh;
};

}  // namespace engine
