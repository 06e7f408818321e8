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
    InOutElastic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
    Spring,
    Shake,
};

/// The eased value of progress t in [0, 1] (0 at t = 0 and 1 at t = 1, except Punch and Shake,
/// which swing about the start and fall back to 0).
float Evaluate(Ease ease, float t);

template <class E>
struct EnumNames;

/// Names of the easing curves in scene data.
template <>
struct EnumNames<Ease> {
    /// Names in value order (new curves go at the end: scenes may store the index).
    static constexpr std::array<std::string_view, 34> names = {
        "Linear",      "InQuad",     "OutQuad",    "InOutQuad", "InCubic",      "OutCubic",
        "InOutCubic",  "InSine",     "OutSine",    "InOutSine", "InExpo",       "OutExpo",
        "InOutExpo",   "InBack",     "OutBack",    "InOutBack", "InBounce",     "OutBounce",
        "InOutBounce", "InElastic",  "OutElastic", "Punch",     "InOutElastic", "InQuart",
        "OutQuart",    "InOutQuart", "InQuint",    "OutQuint",  "InOutQuint",   "InCirc",
        "OutCirc",     "InOutCirc",  "Spring",     "Shake"};
};

}  // namespace engine
