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

void Canvas::Describe(TypeBuilder& builder) {
    builder.Field("SortOrder", &Canvas::SortOrder).Field("UseSafeArea", &Canvas::UseSafeArea);
}

}  // namespace engine
