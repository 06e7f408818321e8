#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

/// Triangles for collision and navigation: vertex positions and three indices per triangle.
struct MeshGeometry {
    /// Vertex positions.
    std::vector<glm::vec3> vertices;
    /// Vertex indices, three per triangle.
    std::vector<uint32_t> indices;

    /// A mesh by resource path: "primitive:box" (unit cube), "primitive:plane" (10 x 10 on XZ),
    /// "primitive:quad" (1 x 1 on XY), or a JSON file {"vertices": [[x, y, z], ...],
    /// "triangles": [i, j, k, ...]}; nullptr with error set naming the file and the problem.
    static std::shared_ptr<const MeshGeometry> Load(const Resources& resources,
                                                    std::string_view path, std::string* error);
    /// The unit cube centred on the origin.
    static const MeshGeometry& UnitBox();
};

}  // namespace engine
