#pragma once

#include <optional>
#include <vector>

namespace engine {

struct NavMeshGround;
struct NavMeshSettings;

/// Builds Detour navigation mesh data from ground with Recast, and checks data read back.
class NavMeshBuilder {
public:
    /// The polygon flag of walkable ground.
    static constexpr unsigned short kWalkFlag = 1;

    /// The Detour mesh data of the ground; nullopt when the build fails or finds no polygons.
    static std::optional<std::vector<unsigned char>> Build(const NavMeshGround& ground,
                                                           const NavMeshSettings& settings);
    /// Whether Detour mesh data holds exactly the tables its header counts, laid out as a build
    /// lays them out, so that reading it stays inside the bytes.
    static bool IsWholeData(const std::vector<unsigned char>& data);
};

}  // namespace engine
