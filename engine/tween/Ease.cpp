/*
 * Maps a tween's linear progress to eased progress, with one formula per curve. Evaluate settles
 * both ends itself, so the formulas see only progress strictly between 0 and 1. The helpers hold
 * the shapes that several curves share: in the power and bounce families the In curve is the Out
 * curve mirrored, and the InOut curve plays the In shape at half size and then the Out shape.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four arcs of one parabola; n is d squared, which makes neighbouring arcs meet at height 1. For t
// = 0.5 the second arc applies: u is about -0.045, so the result is about 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        float u = t - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (t < 2.5f / d) {
        float u = t - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    float u = t - 2.625f / d;
    return n * u * u + 0.984375f;
}

// The polynomial curves (quadratic, cubic, quartic, quintic) differ only in their power.
float InPower(float t, float power) {
    return std::pow(t, power);
}
float OutPower(float t, float power) {
    return 1 - std::pow(1 - t, power);
}
// The factor 2^(power - 1) makes the halves meet at 0.5. With power 2, t = 0.25 gives 2 * 0.0625 =
// 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f, power - 1) * std::pow(t, power)
                    : 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are fixed here because some formulas miss them, such as InExpo with about 0.001 at
    // t = 0, and because some roots and fractional powers below give NaN past 1.
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0.0f : 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            // Dips to about -0.1 before rising, so a tween using it first moves backwards.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::Punch:
            // Three half swings that shrink to nothing: t = 0.5 gives -1 * 0.5 = -0.5.
            return std::sin(t * kPi * 3) * (1 - t);
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            // One wave serves both halves: at t = 0.5 it is -1, and both branches give 0.5.
            const float wave = std::sin((20 * t - 11.125f) * c);
            return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * wave / 2
                            : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
        }
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::Spring:
            // A damped wave on top of the straight line that overshoots and settles at 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
        case Ease::Shake:
            return std::sin(t * kPi * 2) * (1 - t);
    }
    // Reached only by a value outside the enum, which plays as Linear.
    return t;
}

}  // namespace engine
