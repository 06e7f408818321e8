#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

/// A flat strip through world points that turns its face to the camera, as line and trail
/// renderers draw: at each point it is as wide as width(share), with share running from 0 at the
/// first point to 1 at the last. Points on top of the one before are skipped; fewer than two
/// distinct points give an empty mesh.
Mesh MakeRibbon(const std::vector<glm::vec3>& points, const std::function<float(float)>& width,
                glm::vec3 cameraPosition);

}  // namespace engine
