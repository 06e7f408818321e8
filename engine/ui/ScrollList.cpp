#include "engine/ui/ScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

namespace engine {

int ScrollList::rowCount() const {
    const Transform* rows = content.Get();
    return rows ? rows->childCount() : 0;
}

void ScrollList::ScrollTo(float position) {
    verticalPosition = Clamp01(position);
}

void ScrollList::Describe(TypeBuilder& builder) {
    builder.Field("content", &ScrollList::content)
        .Field("rowHeight", &ScrollList::rowHeight)
        .Field("verticalPosition", &ScrollList::verticalPosition)
        .Operation("ScrollTo", &ScrollList::ScrollTo);
}

}  // namespace engine
