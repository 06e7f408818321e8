/*
 * Supplies a line's points in world space and registers its fields by name.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    // World-space points are returned as a copy; others pass through the object's transform one by
    // one, keeping their order.
    if (useWorldSpace) return positions;
    std::vector<glm::vec3> world;
    for (const glm::vec3& p : positions) world.push_back(transform().TransformPoint(p));
    return world;
}

void LineRenderer::Describe(TypeBuilder& builder) {
    builder.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("color", &LineRenderer::color);
}

}  // namespace engine
