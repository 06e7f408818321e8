#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// The point at t in [0, 1] on a Catmull-Rom curve through points, each segment taking an
/// equal share of t; a closed curve runs back from the last point to the first.
glm::vec3 CatmullRomPoint(const std::vector<glm::vec3>& points, float t, bool closed);

}  // namespace engine
