#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// What a scene's navigation mesh is built for: the grid's cell size and height, and the agents'
/// radius, height, highest step and steepest walkable slope (in degrees).
struct NavMeshSettings {
    /// Width of a grid cell.
    float cellSize = 0.2f;
    /// Height of a grid cell.
    float cellHeight = 0.1f;
    /// How far agents keep from walls.
    float agentRadius = 0.5f;
    /// Headroom agents need.
    float agentHeight = 2;
    /// Highest step agents climb.
    float maxClimb = 0.4f;
    /// Steepest walkable slope, in degrees.
    float maxSlope = 45;

    /// The settings of a scene's "navigation" settings, logging the values it cannot use.
    static NavMeshSettings Read(const nlohmann::json& sceneSettings);
};

}  // namespace engine
