/*
 * Free functions for rotations, clamped interpolation and gradient noise. They keep no state
 * between calls, apart from a permutation table built on first use and then only read. The two
 * Euler conversions share one axis order, so a change to one has to be mirrored in the other.
 * Lerp, InverseLerp and PerlinNoise rely on Clamp01 for their ranges.
 */
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr glm::vec3 kRight(1, 0, 0);
constexpr glm::vec3 kUp(0, 1, 0);
constexpr glm::vec3 kForward(0, 0, 1);

// fmod keeps the sign of its input, so -90 stays -90 and the added turn makes it 270.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 once 360 is added; this folds it to
    // 0 and keeps the result below 360.
    if (wrapped >= 359.99995f) wrapped = 0;
    return wrapped;
}

// Ken Perlin's reference permutation, repeated so lookups never wrap.
const std::array<int, 512>& Permutation() {
    static const std::array<int, 512> table = [] {
        static constexpr int base[256] = {
            151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225,
            140, 36,  103, 30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148,
            247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,
            57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175,
            74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
            60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,
            65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169,
            200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,
            52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
            207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
            119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
            129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104,
            218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241,
            81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157,
            184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
            222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
        std::array<int, 512> p{};
        // PerlinNoise reads up to index 255 + 255 + 1 = 511, which the second copy of the 256
        // entries covers.
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
        return p;
    }();
    return table;
}

// Eases t with a curve whose slope and curvature are zero at 0 and 1, so neighbouring noise cells
// join without a crease. Fade(0.5) is 0.125 * 4 = 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// The low three bits of the hash choose one of eight directions, four diagonal and four along an
// axis; the result is the dot product of that direction with (x, y).
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

glm::quat QuatFromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first on a vector, which gives the order Z, X, Y that
    // EulerFromQuat takes apart.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 EulerFromQuat(glm::quat q) {
    // Decompose R = Ry * Rx * Rz: row 1 of R gives x and z, column 2 gives y.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Beyond about 89.74 degrees of pitch, the terms used for y and z nearly vanish and the two
    // turns share an axis. The other branch fixes z at 0 and gives the whole turn to y.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    // Negative angles come back as their positive equivalent: a pitch of -30 is returned as 330.
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    // A direction of almost no length cannot be normalized, so the result is the identity.
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    glm::vec3 delta = target - current;
    float distance = glm::length(delta);
    // Landing on the target prevents overshoot; the second test keeps the division below from a
    // zero distance when maxDelta is negative.
    if (distance <= maxDelta || distance < 1e-9f) return target;
    return current + delta / distance * maxDelta;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Descending ends work: a = 10, b = 0, value = 2.5 gives
    // 0.75.
    if (a == b) return 0;
    return Clamp01((value - a) / (b - a));
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x);
    float fy = std::floor(y);
    // Floor and mask also handle negatives: x = -0.25 lies in cell -1, which becomes 255, with xf
    // = 0.75. The pattern repeats every 256 units.
    int xi = static_cast<int>(fx) & 255;
    int yi = static_cast<int>(fy) & 255;
    float xf = x - fx;
    float yf = y - fy;
    float u = Fade(xf);
    float v = Fade(yf);
    int aa = p[p[xi] + yi];
    int ab = p[p[xi] + yi + 1];
    int ba = p[p[xi + 1] + yi];
    int bb = p[p[xi + 1] + yi + 1];
    // Each corner's gradient takes the offset from that corner, hence the -1 terms. The blend runs
    // along x on both edges, then along y.
    float x1 = std::lerp(Gradient(aa, xf, yf), Gradient(ba, xf - 1, yf), u);
    float x2 = std::lerp(Gradient(ab, xf, yf - 1), Gradient(bb, xf - 1, yf - 1), u);
    float n = std::lerp(x1, x2, v);
    // At whole-number coordinates n is 0, so the result there is exactly 0.5.
    return Clamp01((n + 1) * 0.5f);
}

}  // namespace engine
