#pragma once

#include <array>
#include <string_view>

namespace engine {

/// Easing curves for tweens.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    Punch,
};

/// The eased value of progress t in [0, 1] (0 at t = 0 and 1 at t = 1, except Punch, which
/// rises and falls back to 0).
float Evaluate(Ease ease, float t);

template <class E>
struct EnumNames;

/// Names of the easing curves in scene data.
template <>
struct EnumNames<Ease> {
    /// Names in value order.
    static constexpr std::array<std::string_view, 22> names = {
        "Linear",      "InQuad",    "OutQuad",    "InOutQuad", "InCubic",  "OutCubic",
        "InOutCubic",  "InSine",    "OutSine",    "InOutSine", "InExpo",   "OutExpo",
        "InOutExpo",   "InBack",    "OutBack",    "InOutBack", "InBounce", "OutBounce",
        "InOutBounce", "InElastic", "OutElastic", "Punch"};
};

}  // namespace engine
