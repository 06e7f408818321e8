#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;

/// A scrolling list: the children of its content are the rows, and the scroll position says
/// which part shows (1 the top, 0 the bottom).
class ScrollList : public Component {
public:
    static constexpr std::string_view TypeName = "ScrollList";
    /// The object whose children are the rows.
    Handle<Transform> content;
    /// Height of one row in pixels.
    float rowHeight = 80;
    /// Scroll position from 1 (top) to 0 (bottom).
    float verticalPosition = 1;

    /// Number of rows.
    int rowCount() const;
    /// Scrolls to a position, clamped to [0, 1].
    void ScrollTo(float position);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
