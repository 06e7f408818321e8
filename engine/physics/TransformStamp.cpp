#include "engine/physics/TransformStamp.h"

#include "engine/core/Transform.h"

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

// A parent change counts on the child's own counter, so a chain whose counters all match is
// made of the same transforms as before: the stored pointers are compared, never followed.
bool TransformStamp::Matches(const Transform& transform) const {
    const Transform* link = &transform;
    for (int depth = 0; depth < depth_; ++depth, link = link->parent())
        if (link != links_[depth] || link->LocalVersion() != versions_[depth]) return false;
    return depth_ > 0 && link == nullptr;
}

}  // namespace engine
