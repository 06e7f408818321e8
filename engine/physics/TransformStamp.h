#pragma once

#include "engine/core/Transform.h"

#include <cstdint>

namespace engine {

/// Remembers a transform's world change counter, so that a later check tells without computing
/// any world pose that neither it nor any parent above it changed since: then the world pose is
/// the one seen when the stamp was taken.
class TransformStamp {
public:
    /// Records the transform as it is now.
    void Take(const Transform& transform) {
        transform_ = &transform;
        stamp_ = transform.worldStamp();
    }
    /// Forgets the recorded transform: the next check fails.
    void Clear() { transform_ = nullptr; }
    /// Whether the transform is the one recorded, its world pose unchanged (checked for every
    /// physics record in every step, so kept inline).
    bool Matches(const Transform& transform) const {
        return &transform == transform_ && transform.worldStamp() == stamp_;
    }

private:
    const Transform* transform_ = nullptr;  // compared, never followed
    uint32_t stamp_ = 0;
};

}  // namespace engine
