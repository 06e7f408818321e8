/*
 * Looks up the scene's navigation world afresh on each call and hands the query on, caching
 * nothing; without a world the point is nullopt and the path is PathInvalid with no corners.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Scene.h"

namespace engine {

std::optional<glm::vec3> NavMesh::SamplePosition(const Scene& scene, glm::vec3 point,
                                                 float maxDistance) {
    NavigationWorld* world = scene.FindSystem<NavigationWorld>();
    if (!world) return std::nullopt;
    return world->SamplePosition(point, maxDistance);
}

NavMeshPath NavMesh::CalculatePath(const Scene& scene, glm::vec3 from, glm::vec3 to) {
    NavigationWorld* world = scene.FindSystem<NavigationWorld>();
    if (!world) return {};
    return world->CalculatePath(from, to);
}

}  // namespace engine
