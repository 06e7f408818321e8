#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Smooth normals for the vertices from firstVertex on: each the area-weighted mean of the
/// faces of the triangles that use it (straight up when no triangle does).
std::vector<glm::vec3> SmoothNormals(const std::vector<glm::vec3>& positions,
                                     const std::vector<uint32_t>& indices, uint32_t firstVertex);

}  // namespace engine
