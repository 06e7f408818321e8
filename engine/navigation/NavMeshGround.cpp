/*
 * Gathers the triangles of a scene's static colliders into one shared mesh and gives each triangle
 * a Recast area, then hashes the lot so that a baked mesh can be matched to its ground. Collect
 * keeps the areas in step with the triangles, one entry each, which the build and Hash both rely
 * on.
 */
#include "engine/navigation/NavMeshGround.h"

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBakeFile.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"

#include <Recast.h>

namespace engine {

NavMeshGround NavMeshGround::Collect(Scene& scene, const NavMeshSettings& settings) {
    rcContext context(false);
    NavMeshGround ground;
    const std::vector<Collider*> colliders = scene.FindObjectsOfType<Collider>();
    // Room for a box per collider, the common case, so that large scenes do not regrow.
    const MeshGeometry& box = MeshGeometry::UnitBox();
    MeshGeometry& geometry = ground.geometry;
    geometry.vertices.reserve(colliders.size() * box.vertices.size());
    geometry.indices.reserve(colliders.size() * box.indices.size());
    ground.areas.reserve(colliders.size() * box.indices.size() / 3);
    for (Collider* collider : colliders) {
        // Moving bodies and trigger volumes are not part of the ground.
        if (collider->IsTrigger || collider->attachedRigidbody()) continue;
        // The collider's triangles follow those already there: after 10 triangles, a box of 12
        // gives first = 10 and count = 12, the areas grow to 22 and its indices begin at 30.
        size_t first = geometry.indices.size() / 3;
        if (!AppendColliderTriangles(*collider, scene.context().resources, geometry)) continue;
        size_t count = geometry.indices.size() / 3 - first;
        // Triangles start out unwalkable, and those of colliders not marked walkable stay so; they
        // remain in the geometry, where they still block the way.
        ground.areas.resize(first + count, RC_NULL_AREA);
        if (!collider->Walkable) continue;
        ++ground.walkable;
        // Marks only this collider's triangles, but needs the whole vertex list because the
        // indices count from its beginning.
        rcMarkWalkableTriangles(&context, settings.maxSlope, &geometry.vertices[0].x,
                                static_cast<int>(geometry.vertices.size()),
                                reinterpret_cast<const int*>(&geometry.indices[first * 3]),
                                static_cast<int>(count), &ground.areas[first]);
    }
    return ground;
}

uint64_t NavMeshGround::Hash(const NavMeshSettings& settings) const {
    // Hashed as raw bytes, so neither may hold padding.
    static_assert(sizeof(glm::vec3) == 3 * sizeof(float));
    // A new setting must raise this count, and must not bring padding, whose bytes could differ
    // between equal settings.
    static_assert(sizeof(NavMeshSettings) == 6 * sizeof(float));
    uint64_t hash = NavMeshBakeFile::kHashSeed;
    // Each call continues from the hash before it, so the order of the four is part of the result;
    // changing it makes existing baked files stale.
    hash = NavMeshBakeFile::Hash(geometry.vertices.data(),
                                 geometry.vertices.size() * sizeof(glm::vec3), hash);
    hash = NavMeshBakeFile::Hash(geometry.indices.data(),
                                 geometry.indices.size() * sizeof(uint32_t), hash);
    hash = NavMeshBakeFile::Hash(areas.data(), areas.size(), hash);
    return NavMeshBakeFile::Hash(&settings, sizeof(settings), hash);
}

}  // namespace engine
