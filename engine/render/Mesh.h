#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// A run of the index list drawn with one material.
struct SubMesh {
    /// Position of the run's first index.
    size_t firstIndex = 0;
    /// Number of indices in the run.
    size_t indexCount = 0;
};

/// Triangles with per-vertex positions, normals and texture coordinates, split into sub-meshes
/// that each take one material of the renderer.
struct Mesh {
    /// Vertex positions.
    std::vector<glm::vec3> positions;
    /// Vertex normals (one per position).
    std::vector<glm::vec3> normals;
    /// Texture coordinates (one per position, or none).
    std::vector<glm::vec2> uvs;
    /// Vertex colours (one per position, or none: white), multiplied with the material colour.
    std::vector<glm::vec4> colors;
    /// Light-map texture coordinates (one per position, or none).
    std::vector<glm::vec2> lightmapUvs;
    /// Three vertex indices per triangle.
    std::vector<uint32_t> indices;
    /// Index runs, one per material slot (none: all indices are one sub-mesh).
    std::vector<SubMesh> subMeshes;

    /// Number of sub-meshes (at least 1).
    size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    /// The index run of a sub-mesh below subMeshCount().
    SubMesh subMesh(size_t index) const {
        return subMeshes.empty() ? SubMesh{0, indices.size()} : subMeshes[index];
    }

    /// Number of triangles.
    size_t triangleCount() const { return indices.size() / 3; }
    /// The smallest corner of the box around the vertices.
    glm::vec3 boundsMin() const;
    /// The largest corner of the box around the vertices.
    glm::vec3 boundsMax() const;
};

}  // namespace engine
