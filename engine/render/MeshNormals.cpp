/*
 * Builds vertex normals by summing the face normals of the triangles around each vertex and then
 * scaling each sum to length one.
 */
#include "engine/render/MeshNormals.h"

namespace engine {

// The result starts at firstVertex, which must not exceed the number of positions: with 10
// positions and firstVertex 4 it holds 6 normals, vertex 4 first.
std::vector<glm::vec3> SmoothNormals(const std::vector<glm::vec3>& positions,
                                     const std::vector<uint32_t>& indices, uint32_t firstVertex) {
    std::vector<glm::vec3> sums(positions.size() - firstVertex, glm::vec3(0));
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < firstVertex || b < firstVertex || c < firstVertex) continue;
        // The cross product's length is twice the area, which weights big faces more.
        glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (uint32_t v : {a, b, c}) sums[v - firstVertex] += face;
    }
    for (glm::vec3& n : sums) {
        float length = glm::length(n);
        n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
    }
    return sums;
}

}  // namespace engine
