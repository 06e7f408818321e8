#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Transform;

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
    /// Whether the transform and each of its parents are the ones recorded, unchanged.
    bool Matches(const Transform& transform) const;

private:
    static constexpr int kMaxDepth = 8;
    std::array<const Transform*, kMaxDepth> links_{};
    std::array<uint64_t, kMaxDepth> versions_{};
    int depth_ = 0;  // 0: nothing recorded
};

}  // namespace engine
