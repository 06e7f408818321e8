#include "engine/ui/UiRect.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

glm::vec4 UiRect::ScreenRect() const {
    const Transform* parent = transform().parent();
    glm::vec4 outer =
        parent ? RectOf(parent->gameObject()) : glm::vec4(0, 0, context().input.screenSize());
    glm::vec2 origin(outer.x, outer.y), extent(outer.z, outer.w);
    glm::vec2 low = origin + AnchorMin * extent;
    glm::vec2 high = origin + AnchorMax * extent;
    glm::vec2 size = high - low + Size;
    glm::vec2 pivotPoint = low + Pivot * (high - low) + Position;
    glm::vec2 corner = pivotPoint - Pivot * size;
    return {corner.x, corner.y, size.x, size.y};
}

bool UiRect::Contains(glm::vec2 point) const {
    return RectContains(ScreenRect(), point);
}

glm::vec4 UiRect::RectOf(const GameObject& object) {
    if (const UiRect* rect = object.GetComponent<UiRect>()) return rect->ScreenRect();
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->ScreenRect();
    if (const Transform* parent = object.transform().parent()) return RectOf(parent->gameObject());
    Input& input = object.scene().context().input;
    return {0, 0, input.screenSize()};
}

void UiRect::Describe(TypeBuilder& builder) {
    builder.Field("AnchorMin", &UiRect::AnchorMin)
        .Field("AnchorMax", &UiRect::AnchorMax)
        .Field("Pivot", &UiRect::Pivot)
        .Field("Position", &UiRect::Position)
        .Field("Size", &UiRect::Size);
}

}  // namespace engine
