#include "engine/graphics/RibbonMesh.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// The direction along the strip at a point: towards the next point, from the previous at the end.
glm::vec3 Along(const std::vector<glm::vec3>& points, size_t i) {
    glm::vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    float length = glm::length(ahead);
    return length > kTiny ? ahead / length : glm::vec3(0);
}

}  // namespace

Mesh MakeRibbon(const std::vector<glm::vec3>& path, const std::function<float(float)>& width,
                glm::vec3 cameraPosition) {
    Mesh mesh;
    // Points on top of each other would give a strip with no direction.
    std::vector<glm::vec3> points;
    for (const glm::vec3& p : path)
        if (points.empty() || glm::distance(points.back(), p) > kTiny) points.push_back(p);
    if (points.size() < 2) return mesh;
    float last = static_cast<float>(points.size() - 1);
    glm::vec3 previousSide(1, 0, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec3 toCamera = cameraPosition - points[i];
        glm::vec3 side = glm::cross(Along(points, i), toCamera);
        float length = glm::length(side);
        // Seen end on, the strip keeps the last good side so it does not flip.
        side = length > kTiny ? side / length : previousSide;
        previousSide = side;
        float half = 0.5f * width(static_cast<float>(i) / last);
        glm::vec3 facing =
            glm::length(toCamera) > kTiny ? glm::normalize(toCamera) : glm::vec3(0, 1, 0);
        mesh.positions.push_back(points[i] - side * half);
        mesh.positions.push_back(points[i] + side * half);
        mesh.normals.insert(mesh.normals.end(), {facing, facing});
        if (i == 0) continue;
        auto base = static_cast<uint32_t>(2 * (i - 1));
        for (uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) mesh.indices.push_back(base + k);
    }
    return mesh;
}

}  // namespace engine
