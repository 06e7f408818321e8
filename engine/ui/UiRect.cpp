/*
 * Works out where an object's rectangle lies on the screen, afresh on each call, by recursion up
 * the parents. ScreenRect takes a layout group's slot or else AnchoredRect, which asks RectOf for
 * the parent's rectangle and so leads back to ScreenRect one level up. Contains tests a point
 * against the result.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"

namespace engine {

glm::vec4 UiRect::ScreenRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return AnchoredRect();
    const GameObject& outer = parent->gameObject();
    // A slot replaces the anchored rectangle entirely; without one, anchoring applies as usual.
    if (const LayoutGroup* layout = outer.GetComponent<LayoutGroup>(); layout && layout->enabled())
        if (std::optional<glm::vec4> slot = layout->SlotOf(gameObject())) return *slot;
    glm::vec4 rect = AnchoredRect();
    // Only the list's content is shifted, not its other children. As y grows upward, adding the
    // offset raises the content and brings later rows into view.
    if (const ScrollList* list = outer.GetComponent<ScrollList>();
        list && list->content.Get() == &transform())
        rect.y += list->ScrollOffset();
    return rect;
}

glm::vec4 UiRect::AnchoredRect() const {
    const Transform* parent = transform().parent();
    glm::vec4 outer =
        parent ? RectOf(parent->gameObject()) : glm::vec4(0, 0, context().input.screenSize());
    float scale = Canvas::ScaleOf(gameObject());
    glm::vec2 origin(outer.x, outer.y), extent(outer.z, outer.w);
    // Equal anchors span nothing, leaving Size alone: 100 at scale 2 is 200. Anchors 0 and 1 span
    // the parent, so 800 wide with Size -20 at scale 2 gives 760.
    glm::vec2 low = origin + AnchorMin * extent;
    glm::vec2 high = origin + AnchorMax * extent;
    // The transform's scale grows the rectangle about its pivot, so pulse tweens show.
    glm::vec2 size = (high - low + Size * scale) * glm::vec2(transform().localScale());
    glm::vec2 offset = Position + glm::vec2(transform().localPosition());
    glm::vec2 pivotPoint = low + Pivot * (high - low) + offset * scale;
    // Stepping back from the pivot keeps it fixed under scaling: pivot 0.5 at x 400 with width 200
    // starts at 300.
    glm::vec2 corner = pivotPoint - Pivot * size;
    return {corner.x, corner.y, size.x, size.y};
}

bool UiRect::Contains(glm::vec2 point) const {
    if (!RectContains(ScreenRect(), point)) return false;
    // The whole ancestor chain is tested, so a row scrolled out of its list takes no taps.
    for (const Transform* at = transform().parent(); at; at = at->parent())
        if (at->gameObject().GetComponent<ScrollList>() &&
            !RectContains(RectOf(at->gameObject()), point))
            return false;
    return true;
}

glm::vec4 UiRect::RectOf(const GameObject& object) {
    if (const UiRect* rect = object.GetComponent<UiRect>()) return rect->ScreenRect();
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->ScreenRect();
    // An object with neither rectangle nor canvas passes on its nearest ancestor's.
    if (const Transform* parent = object.transform().parent()) return RectOf(parent->gameObject());
    Input& input = object.scene().context().input;
    return {0, 0, input.screenSize()};
}

glm::vec4 UiRect::RectOr(const GameObject& object, glm::vec4 fallback) {
    const UiRect* rect = object.GetComponent<UiRect>();
    return rect ? rect->ScreenRect() : fallback;
}

void UiRect::Describe(TypeBuilder& builder) {
    builder.Field("AnchorMin", &UiRect::AnchorMin)
        .Field("AnchorMax", &UiRect::AnchorMax)
        .Field("Pivot", &UiRect::Pivot)
        .Field("Position", &UiRect::Position)
        .Field("Size", &UiRect::Size);
}

}  // namespace engine
