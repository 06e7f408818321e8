#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

namespace engine {

/// A rectangle anchored in its parent's rectangle (or its canvas, or the screen), in pixels
/// with the origin at the bottom left. Offsets and sizes are in scene-data pixels that the
/// canvas scales; the transform's local position moves the rectangle too, so tweens animate it.
/// A parent's layout group places the rectangle instead, and a parent's scroll list shifts it.
class UiRect : public Component {
public:
    static constexpr std::string_view TypeName = "UiRect";
    /// Lower-left anchor as a share of the parent rectangle.
    glm::vec2 AnchorMin{0.5f, 0.5f};
    /// Upper-right anchor as a share of the parent rectangle.
    glm::vec2 AnchorMax{0.5f, 0.5f};
    /// The point of the rectangle that Position places, as a share of its size.
    glm::vec2 Pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchors, in pixels.
    glm::vec2 Position{0, 0};
    /// Size beyond the anchors' span, in pixels.
    glm::vec2 Size{100, 100};

    /// The rectangle (x, y, width, height) in screen pixels.
    glm::vec4 ScreenRect() const;
    /// Whether a screen point lies inside the rectangle and inside every scroll list around it.
    bool Contains(glm::vec2 point) const;
    /// The screen rectangle of an object: its UiRect's, its canvas's or the whole screen.
    static glm::vec4 RectOf(const GameObject& object);
    /// The object's UiRect rectangle when it has one, else a rectangle of its own settings.
    static glm::vec4 RectOr(const GameObject& object, glm::vec4 fallback);

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    glm::vec4 AnchoredRect() const;
};

}  // namespace engine
