#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Triangles with per-vertex positions, normals and texture coordinates.
struct Mesh {
    /// Vertex positions.
    std::vector<glm::vec3> positions;
    /// Vertex normals (one per position).
    std::vector<glm::vec3> normals;
    /// Texture coordinates (one per position, or none).
    std::vector<glm::vec2> uvs;
    /// Vertex colours (one per position, or none: white), multiplied with the material colour.
    std::vector<glm::vec4> colors;
    /// Three vertex indices per triangle.
    std::vector<uint32_t> indices;

    /// Number of triangles.
    size_t triangleCount() const { return indices.size() / 3; }
    /// The smallest corner of the box around the vertices.
    glm::vec3 boundsMin() const;
    /// The largest corner of the box around the vertices.
    glm::vec3 boundsMax() const;
};

}  // namespace engine
