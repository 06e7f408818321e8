/*
 * Evaluates one cubic segment of a curve that passes through its points, choosing the segment from
 * t and blending four neighbouring points.
 */
#include "engine/motion/CatmullRom.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 CatmullRomPoint(const std::vector<glm::vec3>& points, float t, bool closed) {
    if (points.empty()) return glm::vec3(0);
    auto count = static_cast<int>(points.size());
    if (count == 1) return points.front();
    int segments = closed ? count : count - 1;
    float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 with four open points, scaled is 3; the cap selects segment 2 with u = 1, the last
    // point.
    int segment = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    float u = scaled - static_cast<float>(segment);
    auto at = [&](int i) {
        // Closed curves wrap, so -1 means the last point; open curves repeat their end points.
        if (closed) return points[static_cast<size_t>(((i % count) + count) % count)];
        return points[static_cast<size_t>(std::clamp(i, 0, count - 1))];
    };
    glm::vec3 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

}  // namespace engine
