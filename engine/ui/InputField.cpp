/*
 * Holds the entered text, and runs the action lists when it changes or editing ends.
 */
#include "engine/ui/InputField.h"

namespace engine {

void InputField::SetText(std::string value) {
    if (characterLimit > 0 && value.size() > static_cast<size_t>(characterLimit))
        value.resize(static_cast<size_t>(characterLimit));
    // Compared after the cut, so with a limit of 3, setting "abcd" over "abc" calls nothing.
    if (value == text) return;
    text = std::move(value);
    RunActions(onValueChanged, text);
}

void InputField::Submit() {
    // Cleared first, so the actions already see the field unfocused.
    focused_ = false;
    RunActions(onEndEdit, text);
}

void InputField::Describe(TypeBuilder& builder) {
    Selectable::Describe(builder);
    builder.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Operation("SetText", &InputField::SetText)
        .Operation("Submit", &InputField::Submit);
}

}  // namespace engine
