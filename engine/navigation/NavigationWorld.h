#pragma once

#include "engine/core/SceneSystem.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How far a path gets.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A path over the navigation mesh: its status and the corners to walk through, from the
/// start (placed on the mesh) to the end (the destination, or the nearest reachable point).
struct NavMeshPath {
    /// Whether the path reaches the destination.
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    /// Corner points, start first.
    std::vector<glm::vec3> corners;
};

/// The navigation mesh of one scene, built from its walkable colliders: for a scene that
/// navigates, as they stand when it starts (read at once from the baked file
/// content/navmesh/<scene>.navmesh when that was baked from the same ground), for any other as
/// they stand at the first query. Agents reach it with scene().FindSystem<NavigationWorld>();
/// without it they stay put.
class NavigationWorld : public SceneSystem {
public:
    /// Whether the scene has a mesh (building it now if it is still waiting).
    virtual bool HasMesh() = 0;
    /// The nearest point on the mesh within a distance of a point.
    virtual std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance) = 0;
    /// A path between two points (each placed on the nearest part of the mesh).
    virtual NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) = 0;
    /// Whether the scene means to navigate (it has agents or navigation settings).
    virtual bool Navigates() const = 0;
    /// Whether the mesh was read from a baked file rather than built.
    virtual bool UsesBakedMesh() const = 0;
    /// Builds the mesh of the scene's ground as it stands now, never reading a baked file, and
    /// returns the bytes of its baked file; empty with the problem set when there is no mesh.
    virtual std::vector<unsigned char> Bake(Scene& scene, std::string& problem) = 0;
};

}  // namespace engine
