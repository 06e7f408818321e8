#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace engine {

/// Which way a layout group stacks its children.
enum class LayoutDirection { Vertical, Horizontal };

template <>
struct EnumNames<LayoutDirection> {
    static constexpr std::array<std::string_view, 2> names = {"Vertical", "Horizontal"};
};

/// Stacks the active children of its object in order, top to bottom or left to right, each
/// keeping its own height (or width) and stretched across the group, so rows never overlap.
class LayoutGroup : public Component {
public:
    static constexpr std::string_view TypeName = "LayoutGroup";
    /// Stacking direction.
    LayoutDirection Direction = LayoutDirection::Vertical;
    /// Gap between neighbouring children, in scene-data pixels.
    float Spacing = 8;
    /// Margin inside the group's rectangle, in scene-data pixels.
    float Padding = 0;

    /// The screen rectangle of a child, or nullopt when the child is not laid out (inactive,
    /// being destroyed, or not a child of this group).
    std::optional<glm::vec4> SlotOf(const GameObject& child) const;
    /// The length of the stacked children along the direction, padding included, in screen
    /// pixels.
    float ContentLength() const;
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    static bool LaidOut(const GameObject& child);
    float LengthOf(const GameObject& child, float scale) const;
};

}  // namespace engine
