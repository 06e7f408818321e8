#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

/// A seeded random source (PCG32) whose sequence is the same on every platform.
class Random {
public:
    /// Starts the sequence for a seed.
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    /// Restarts the sequence for a seed.
    void Seed(uint64_t seed);
    /// The next raw 32-bit value.
    uint32_t Next();
    /// A value in [0, 1].
    float Value();
    /// An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A float in [min, max].
    float Range(float min, float max);
    /// A point inside the unit sphere.
    glm::vec3 InsideUnitSphere();
    /// A point inside the unit circle.
    glm::vec2 InsideUnitCircle();

private:
    uint64_t state_ = 0;
};

}  // namespace engine
