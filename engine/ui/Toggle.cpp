/*
 * Keeps the checkmark object in step with the on state and runs the action list on a change; Start
 * only shows the state, without calling actions.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::Start() {
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    // State and checkmark are updated first, so the actions see the finished change.
    isOn = on;
    ShowCheckmark();
    RunActions(onValueChanged, isOn);
}

void Toggle::ShowCheckmark() const {
    if (GameObject* mark = checkmark.Get()) mark->SetActive(isOn);
}

void Toggle::Describe(TypeBuilder& builder) {
    Selectable::Describe(builder);
    builder.Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
