/*
 * Gives a canvas its screen rectangle and the scale from scene-data pixels to real ones, which
 * other widgets look up through ScaleOf.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"

namespace engine {

glm::vec4 Canvas::ScreenRect() const {
    const Input& input = context().input;
    if (UseSafeArea) return input.safeArea();
    glm::vec2 size = input.screenSize();
    return {0, 0, size.x, size.y};
}

float Canvas::ScaleFactor() const {
    if (ReferenceHeight <= 0) return 1;
    // Uses the full screen height even with a safe area: 1080 against a reference of 540 gives 2.
    float height = context().input.screenSize().y;
    return height > 0 ? height / ReferenceHeight : 1;
}

float Canvas::ScaleOf(const GameObject& object) {
    // Starts at the object itself, so the nearest canvas wins.
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>())
            return canvas->ScaleFactor();
    return 1;
}

void Canvas::Describe(TypeBuilder& builder) {
    builder.Field("SortOrder", &Canvas::SortOrder)
        .Field("UseSafeArea", &Canvas::UseSafeArea)
        .Field("ReferenceHeight", &Canvas::ReferenceHeight);
}

}  // namespace engine
