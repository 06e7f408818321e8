#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

namespace engine {

/// The root of a screen-space user interface: its rectangle is the screen (or its safe area).
class Canvas : public Component {
public:
    static constexpr std::string_view TypeName = "Canvas";
    /// Drawing order among canvases (higher on top).
    int SortOrder = 0;
    /// Whether the canvas keeps to the screen's safe area.
    bool UseSafeArea = false;
    /// The screen height the scene data's pixel sizes are meant for; sizes, offsets and fonts
    /// scale with the real height against it (0: sizes are real pixels).
    float ReferenceHeight = 0;

    /// The canvas rectangle (x, y, width, height) in screen pixels.
    glm::vec4 ScreenRect() const;
    /// Screen pixels per scene-data pixel.
    float ScaleFactor() const;
    /// The scale factor of the canvas an object belongs to (1 outside any canvas).
    static float ScaleOf(const GameObject& object);
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
