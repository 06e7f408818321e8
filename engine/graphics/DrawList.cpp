/*
 * Puts draw items in drawing order and builds the matrix through which a directional light sees a
 * box.
 */
#include "engine/graphics/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

bool IsSeeThrough(const DrawItem& item) {
    return item.color.a < 0.999f;
}

void SortForDrawing(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        bool aClear = IsSeeThrough(a);
        bool bClear = IsSeeThrough(b);
        // Opaque items come first; see-through ones then run by falling depth, 9 before 4.
        if (aClear != bClear) return !aClear;
        if (aClear) return a.depth > b.depth;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.depth < b.depth;
    });
}

glm::mat4 ShadowMatrix(glm::vec3 lightDirection, glm::vec3 boundsMin, glm::vec3 boundsMax) {
    glm::vec3 direction =
        glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : glm::vec3(0, -1, 0);
    glm::vec3 centre = (boundsMin + boundsMax) * 0.5f;
    // Half the diagonal gives a sphere that holds the box from every light direction; the minimum
    // keeps the projection from collapsing for a point-sized box.
    float radius = std::max(glm::length(boundsMax - boundsMin) * 0.5f, 0.01f);
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye sits two radii back, so the sphere spans depths of one to three radii, inside the
    // planes at 0.5 and 3.5.
    glm::mat4 view = glm::lookAt(centre - direction * radius * 2.0f, centre, up);
    glm::mat4 projection =
        glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    return projection * view;
}

}  // namespace engine
