/*
 * Turns wheel and finger movement into a scroll position from 1 to 0, and that position into a
 * pixel offset. Both conversions rest on Overflow, the length by which the rows exceed the list.
 * The list moves no object itself: UiRect::ScreenRect adds ScrollOffset when it places the
 * content.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {

int ScrollList::rowCount() const {
    const Transform* rows = content.Get();
    return rows ? rows->childCount() : 0;
}

void ScrollList::ScrollTo(float position) {
    verticalPosition = Clamp01(position);
}

float ScrollList::Overflow() const {
    const Transform* rows = content.Get();
    if (!rows) return 0;
    const LayoutGroup* layout = rows->gameObject().GetComponent<LayoutGroup>();
    // ContentLength is used unscaled, while rowHeight is scaled here: 10 rows of 80 at scale 2 in
    // a list 1000 high overflow by 600.
    float length = layout
                       ? layout->ContentLength()
                       : static_cast<float>(rowCount()) * rowHeight * Canvas::ScaleOf(gameObject());
    return std::max(0.0f, length - UiRect::RectOf(gameObject()).w);
}

float ScrollList::ScrollOffset() const {
    // With an overflow of 600, position 1 gives 0, 0.25 gives 450 and 0 gives 600.
    return Overflow() * (1 - verticalPosition);
}

void ScrollList::ScrollByPixels(float pixels) {
    float overflow = Overflow();
    // Positive pixels move toward the bottom: 150 of 600 takes position 1 to 0.75. The test also
    // prevents a division by zero.
    if (overflow > 0) ScrollTo(verticalPosition - pixels / overflow);
}

void ScrollList::Update() {
    const Input& input = context().input;
    glm::vec4 area = UiRect::RectOf(gameObject());
    // A wheel notch up shows earlier rows.
    if (input.mouseScroll() != 0 && RectContains(area, input.mousePosition()))
        ScrollByPixels(-input.mouseScroll() * WheelStep * Canvas::ScaleOf(gameObject()));
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began && RectContains(area, touch.position)) {
            // One finger drives the drag; a later touch that begins inside takes it over.
            dragging_ = true;
            finger_ = touch.fingerId;
        } else if (dragging_ && touch.fingerId == finger_) {
            // Dragging up pulls later rows into view.
            ScrollByPixels(touch.deltaPosition.y);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
                dragging_ = false;
        }
    }
}

void ScrollList::Describe(TypeBuilder& builder) {
    builder.Field("content", &ScrollList::content)
        .Field("rowHeight", &ScrollList::rowHeight)
        .Field("verticalPosition", &ScrollList::verticalPosition)
        .Field("WheelStep", &ScrollList::WheelStep)
        .Operation("ScrollTo", &ScrollList::ScrollTo);
}

}  // namespace engine
