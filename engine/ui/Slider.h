#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

#include <vector>

namespace engine {

/// A value between a minimum and a maximum; a change calls its list with the new value.
class Slider : public Selectable {
public:
    static constexpr std::string_view TypeName = "Slider";
    /// The current value.
    float value = 0;
    /// The lowest value.
    float minValue = 0;
    /// The highest value.
    float maxValue = 1;
    /// Whether the value is rounded to whole numbers.
    bool wholeNumbers = false;
    /// The operations a change calls (with the new value unless an action has its own argument).
    std::vector<UiAction> onValueChanged;

    /// Sets the value (clamped and rounded as configured), calling the list when it changes.
    void SetValue(float newValue);
    /// The value as a share of the range, from 0 to 1.
    float normalizedValue() const;
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

protected:
    /// A click on a slider does nothing by itself; dragging is the desktop client's.
    void Click() override {}
};

}  // namespace engine
