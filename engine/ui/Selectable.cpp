/*
 * Turns a finger's press and release into a click on the derived widget. Update follows one
 * finger, and a release outside the rectangle ends the press without a click. OnPointerClick tests
 * interactability itself, so calling it as a named operation obeys the same rule as a tap.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Selectable::OnPointerClick() {
    if (IsInteractable()) Click();
}

void Selectable::Update() {
    const auto& touches = context().input.touches();
    if (touches.empty() || !interactable) return;
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    if (!rect) return;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && rect->Contains(touch.position)) {
            held_ = true;
            finger_ = touch.fingerId;
        } else if (held_ && touch.fingerId == finger_ && touch.phase == TouchPhase::Ended) {
            // Cleared before the click, so code the click runs already sees isPressed() as false.
            held_ = false;
            if (rect->Contains(touch.position)) OnPointerClick();
        }
    }
}

void Selectable::Describe(TypeBuilder& builder) {
    builder.Field("interactable", &Selectable::interactable)
        .Operation("OnPointerClick", &Selectable::OnPointerClick);
}

}  // namespace engine
