/*
 * Records a transform and its ancestors with their local versions, leaving the depth at 0 when the
 * chain exceeds kMaxDepth.
 */
#include "engine/physics/TransformStamp.h"

namespace engine {

void TransformStamp::Take(const Transform& transform) {
    depth_ = 0;
    int depth = 0;
    for (const Transform* link = &transform; link; link = link->parent()) {
        if (depth == kMaxDepth) return;
        links_[depth] = link;
        versions_[depth] = link->LocalVersion();
        ++depth;
    }
    depth_ = depth;
}

}  // namespace engine
