#pragma once

#include "engine/physics/MeshGeometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Scene;
struct NavMeshSettings;

/// The ground a navigation mesh is built from: the triangles of a scene's static colliders, each
/// with its Recast area (walkable where the collider is walkable and the slope allows).
struct NavMeshGround {
    /// The triangles, in world space.
    MeshGeometry geometry;
    /// The area of each triangle.
    std::vector<unsigned char> areas;
    /// How many colliders are walkable.
    int walkable = 0;

    /// The ground of a scene as it stands now; moving bodies and triggers are left out.
    static NavMeshGround Collect(Scene& scene, const NavMeshSettings& settings);
    /// The hash of everything a build reads (these triangles and areas, and the settings), the
    /// same on every build of the game.
    uint64_t Hash(const NavMeshSettings& settings) const;
};

}  // namespace engine
