#pragma once

#include "engine/graphics/DrawStream.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct DrawItem;

/// One draw call: either instances of one mesh kept on the device, or a run of the frame's stream.
struct DrawStep {
    /// Whether the indices are the stream's (drawn once, already in world space and coloured).
    bool streamed = false;
    /// Index of the first item drawn as an instance (device meshes only).
    size_t first = 0;
    /// Number of instances, the items from first on (device meshes only).
    size_t instances = 0;
    /// Position of the first index drawn, in the item's mesh or in the stream.
    size_t firstIndex = 0;
    /// Number of indices drawn.
    size_t indexCount = 0;
};

/// The draw calls of one frame, in order: the shadow map's, the opaque ones, then the see-through
/// ones from back to front. Small meshes share the stream; large ones (merged places) draw from
/// the device, one call per material, and one call in all for the shadow map.
struct FramePlan {
    /// Calls that draw the shadow casters into the shadow map.
    std::vector<DrawStep> shadows;
    /// Calls that draw the opaque items.
    std::vector<DrawStep> opaque;
    /// Calls that draw the see-through items, farthest first.
    std::vector<DrawStep> seeThrough;
    /// The small meshes of the frame.
    DrawStream stream;
    /// The smallest corner of the box around the streamed shadow casters (empty: above max).
    glm::vec3 streamedCastersMin{1e9f};
    /// The largest corner of the box around the streamed shadow casters.
    glm::vec3 streamedCastersMax{-1e9f};

    /// Number of draw calls of the frame (shadow map included).
    size_t callCount() const { return shadows.size() + opaque.size() + seeThrough.size(); }
};

/// Sorts the items for drawing and plans the frame's draw calls into a plan (reused between
/// frames to keep its memory).
void PlanFrame(std::vector<DrawItem>& items, FramePlan& plan);

}  // namespace engine
