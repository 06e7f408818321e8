#pragma once

#include "engine/core/Transform.h"

#include <array>
#include <cstdint>

namespace engine {

/// Remembers the change counters of a transform and of every parent above it, so that a later
/// check tells without computing any world pose that none of them changed since: then the world
/// pose is the one seen when the stamp was taken.
class TransformStamp {
public:
    /// Records the transform's chain as it is now (a chain deeper than the stamp holds is not
    /// recorded, and never matches).
    void Take(const Transform& transform);
    /// Forgets the recorded chain: the next check fails.
    void Clear() { depth_ = 0; }
    /// Whether the transform and each of its parents are the ones recorded, unchanged (checked
    /// for every physics record in every step, so kept inline).
    bool Matches(const Transform& transform) const {
        // A parent change counts on the child's own counter, so a chain whose counters all
        // match is made of the same transforms as before: stored pointers are never followed.
        const Transform* link = &transform;
        for (int depth = 0; depth < depth_; ++depth, link = link->parent())
            if (link != links_[depth] || link->LocalVersion() != versions_[depth]) return false;
        return depth_ > 0 && link == nullptr;
    }

private:
    static constexpr int kMaxDepth = 8;
    std::array<const Transform*, kMaxDepth> links_{};
    std::array<uint64_t, kMaxDepth> versions_{};
    int depth_ = 0;  // 0: nothing recorded
};

}  // namespace engine
