#pragma once

#include "engine/core/Transform.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Remembers a transform's world change counter, so that a later check tells cheaply that
/// neither it nor any parent above it changed since: then the world pose is the one seen when
/// the stamp was taken.
class TransformStamp {
public:
    /// Records the transform as it is now.
    void Take(const Transform& transform) { stamp_ = transform.worldStamp(); }
    /// Forgets the recorded counter: the next check fails.
    void Clear() { stamp_.reset(); }
    /// Whether the transform (the one the stamp was taken of) is unchanged since (checked for
    /// every physics record in every step, so kept inline and without computing any pose).
    bool Matches(const Transform& transform) const {
        return stamp_ && transform.WorldUnchangedSince(*stamp_);
    }

private:
    std::optional<uint32_t> stamp_;
};

}  // namespace engine
