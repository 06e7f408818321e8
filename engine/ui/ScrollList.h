#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;

/// A scrolling list: the children of its content are the rows, and the scroll position says
/// which part shows (1 the top, 0 the bottom). The content's layout group stacks the rows (or,
/// without one, the rows place themselves and count as rowHeight high each); the wheel over the
/// list or a drag inside it scrolls, and rows outside the list's rectangle are hidden and take
/// no taps.
class ScrollList : public Component {
public:
    static constexpr std::string_view TypeName = "ScrollList";
    /// The object whose children are the rows.
    Handle<Transform> content;
    /// Height of one row in pixels when the content has no layout group.
    float rowHeight = 80;
    /// Scroll position from 1 (top) to 0 (bottom).
    float verticalPosition = 1;
    /// Scene-data pixels one notch of the wheel scrolls.
    float WheelStep = 60;

    /// Number of rows.
    int rowCount() const;
    /// Scrolls to a position, clamped to [0, 1].
    void ScrollTo(float position);
    /// How far the rows reach below the list, in screen pixels (0 when they all fit).
    float Overflow() const;
    /// How far the content is moved up at the current position, in screen pixels.
    float ScrollOffset() const;
    /// Scrolls with the wheel over the list and with a drag that began inside it.
    void Update() override;
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    void ScrollByPixels(float pixels);

    bool dragging_ = false;
    int finger_ = 0;
};

}  // namespace engine
