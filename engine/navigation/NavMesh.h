#pragma once

#include "engine/navigation/NavigationWorld.h"

namespace engine {

class Scene;

/// Navigation queries for game code: each asks the scene's navigation world and finds nothing
/// when the scene has none.
struct NavMesh {
    /// The nearest point on the mesh within a distance of a point.
    static std::optional<glm::vec3> SamplePosition(const Scene& scene, glm::vec3 point,
                                                   float maxDistance);
    /// A path between two points.
    static NavMeshPath CalculatePath(const Scene& scene, glm::vec3 from, glm::vec3 to);
};

}  // namespace engine
