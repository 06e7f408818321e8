/*
 * Keeps a number within its limits and runs the action list when it changes; SetValue compares
 * only after clamping and rounding.
 */
#include "engine/ui/Slider.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float newValue) {
    // std::clamp requires ordered bounds, so the limits are sorted and a reversed range such as 1
    // to 0 also works.
    float clamped =
        std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    if (clamped == value) return;
    // Stored before the actions run, so they read the new value.
    value = clamped;
    RunActions(onValueChanged, value);
}

float Slider::normalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::Describe(TypeBuilder& builder) {
    Selectable::Describe(builder);
    builder.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

}  // namespace engine
