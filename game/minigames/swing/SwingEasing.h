#pragma once

#include <algorithm>

namespace game {

/// Smoothstep easing between two values: 3t² − 2t³ with t clamped to [0, 1].
inline float EaseBetween(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

}  // namespace game
