/*
 * Presses a button by its object's name and declares its click list.
 */
#include "engine/ui/Button.h"

#include "engine/core/Scene.h"

namespace engine {

bool Button::Press(Scene& scene, std::string_view objectName) {
    GameObject* object = scene.Find(objectName);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->OnPointerClick();
    return true;
}

void Button::Describe(TypeBuilder& builder) {
    // Declares the inherited fields first; without this call they would be missing here.
    Selectable::Describe(builder);
    builder.Field("onClick", &Button::onClick);
}

}  // namespace engine
