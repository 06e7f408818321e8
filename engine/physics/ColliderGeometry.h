#pragma once

#include "engine/physics/MeshGeometry.h"

namespace engine {

class Collider;
class Resources;

/// Appends a collider's surface, in world space, to a triangle mesh (for navigation building):
/// boxes and meshes exactly, spheres and capsules as their bounding boxes. Returns false (with
/// a logged reason) when the collider has no usable geometry.
bool AppendColliderTriangles(const Collider& collider, const Resources& resources,
                             MeshGeometry& out);

}  // namespace engine
