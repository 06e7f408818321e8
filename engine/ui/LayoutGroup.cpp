/*
 * Computes the places of stacked children on demand and stores none of them. SlotOf walks the
 * children up to the one asked for, and ContentLength adds up all of them; both share the same
 * filter and length rule, so they agree on who takes up space.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool LayoutGroup::LaidOut(const GameObject& child) {
    return child.activeSelf() && !child.IsBeingDestroyed();
}

float LayoutGroup::LengthOf(const GameObject& child, float scale) const {
    const UiRect* rect = child.GetComponent<UiRect>();
    // A child without a UiRect has no length but still takes a gap.
    if (!rect) return 0;
    return (Direction == LayoutDirection::Vertical ? rect->Size.y : rect->Size.x) * scale;
}

std::optional<glm::vec4> LayoutGroup::SlotOf(const GameObject& child) const {
    glm::vec4 outer = UiRect::RectOf(gameObject());
    float scale = Canvas::ScaleOf(gameObject());
    float padding = Padding * scale;
    float offset = padding;
    for (const Transform* at : transform().children()) {
        const GameObject& sibling = at->gameObject();
        if (!LaidOut(sibling)) continue;
        float length = LengthOf(sibling, scale);
        if (&sibling == &child) {
            // Vertical slots count down from the top edge, y + height. In a group 200 high at y =
            // 0, with padding 10 and spacing 8, children of 50 and 30 start at y = 140 and 102.
            if (Direction == LayoutDirection::Vertical)
                return glm::vec4(outer.x + padding, outer.y + outer.w - offset - length,
                                 outer.z - 2 * padding, length);
            return glm::vec4(outer.x + offset, outer.y + padding, length, outer.w - 2 * padding);
        }
        offset += length + Spacing * scale;
    }
    return std::nullopt;
}

float LayoutGroup::ContentLength() const {
    float scale = Canvas::ScaleOf(gameObject());
    float length = 0;
    int count = 0;
    for (const Transform* at : transform().children()) {
        if (!LaidOut(at->gameObject())) continue;
        length += LengthOf(at->gameObject(), scale);
        ++count;
    }
    // Gaps lie only between children: 50 and 30 with spacing 8 and padding 10 give 108.
    if (count > 1) length += Spacing * scale * static_cast<float>(count - 1);
    return length + 2 * Padding * scale;
}

void LayoutGroup::Describe(TypeBuilder& builder) {
    builder.Field("Direction", &LayoutGroup::Direction)
        .Field("Spacing", &LayoutGroup::Spacing)
        .Field("Padding", &LayoutGroup::Padding);
}

}  // namespace engine
