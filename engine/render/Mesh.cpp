/*
 * Finds the opposite corners of a mesh's bounding box by scanning its vertex positions on each
 * call; a mesh without positions gives zero for both.
 */
#include "engine/render/Mesh.h"

namespace engine {

glm::vec3 Mesh::boundsMin() const {
    if (positions.empty()) return glm::vec3(0);
    glm::vec3 low = positions.front();
    for (const glm::vec3& p : positions) low = glm::min(low, p);
    return low;
}

glm::vec3 Mesh::boundsMax() const {
    if (positions.empty()) return glm::vec3(0);
    glm::vec3 high = positions.front();
    for (const glm::vec3& p : positions) high = glm::max(high, p);
    return high;
}

}  // namespace engine
