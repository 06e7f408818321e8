/*
 * Records where an object has been, sampled by distance and expired by age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    float now = Component::time().time();
    glm::vec3 here = transform().position();
    // Times never decrease towards the back, so expiry only has to look at the front. An object at
    // rest loses its last point too, and the next call records a fresh one.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back(Point{here, now});
    while (!points_.empty() && now - points_.front().recorded > time) points_.pop_front();
}

void TrailRenderer::Describe(TypeBuilder& builder) {
    builder.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color);
}

}  // namespace engine
