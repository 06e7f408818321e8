#pragma once

#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Mesh;

/// One mesh to draw with a world matrix and a flat material colour.
struct DrawItem {
    /// The mesh, shared with its renderer or the mesh library.
    std::shared_ptr<const Mesh> mesh;
    /// Local-to-world matrix.
    glm::mat4 model{1};
    /// Material colour; alpha below 1 draws it see-through.
    Color color;
    /// Whether it is drawn into the shadow map.
    bool castsShadows = true;
    /// Distance from the camera along its view direction.
    float depth = 0;
    /// Whether it shows its colour as it is, without sunlight and shade (lines, particles).
    bool unlit = false;
    /// Which sub-mesh of the mesh is drawn (0 for meshes of one).
    size_t subMesh = 0;
};

/// Whether an item is drawn see-through (its colour's alpha is below 1).
bool IsSeeThrough(const DrawItem& item);
/// Orders items for drawing: opaque ones grouped by mesh and sub-mesh (to draw as instances, each
/// with its own colour) and front to back within a group, then see-through ones from back to front.
void SortForDrawing(std::vector<DrawItem>& items);
/// The light's view-projection for a directional shadow map that covers a world box.
glm::mat4 ShadowMatrix(glm::vec3 lightDirection, glm::vec3 boundsMin, glm::vec3 boundsMax);

}  // namespace engine
