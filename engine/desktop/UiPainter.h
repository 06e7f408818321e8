#pragma once

#include "engine/desktop/UiPainterFonts.h"

#include <glm/glm.hpp>

struct ImDrawList;
struct ImVec2;

namespace engine {

class DesktopWindow;
class GameObject;
class Scene;
class OnScreenButton;
class OnScreenJoystick;
class Text;

/// What the frame-time overlay shows.
struct FrameStats {
    /// Smoothed time of a frame in milliseconds.
    float frameMilliseconds = 0;
    /// Draw calls of the 3D view.
    int sceneDrawCalls = 0;
    /// Draw calls of the interface in the previous frame.
    int uiDrawCalls = 0;
};

/// Draws the scene's user-interface model over the 3D view with Dear ImGui: canvases in sort
/// order, and in each the active widgets in hierarchy order (later ones on top), sized with the
/// canvas scale. Widgets read input themselves; this only paints them.
class UiPainter {
public:
    /// Sets up Dear ImGui on a window.
    explicit UiPainter(DesktopWindow& window);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Paints the UI of a scene, and the frame-time overlay when given; returns the number of
    /// draw calls the interface took.
    int Paint(Scene& scene, const FrameStats* stats);

private:
    // Engine rectangles have their origin at the bottom left in drawable pixels; Dear ImGui
    // draws from the top left in window points.
    ImVec2 TopLeft(glm::vec4 rect) const;
    ImVec2 BottomRight(glm::vec4 rect) const;
    ImVec2 Point(glm::vec2 point) const;
    float Points(float pixels) const { return pixels / pointScale_; }

    void PaintObject(GameObject& object);
    void PaintWidgets(GameObject& object, glm::vec4 rect, float scale);
    void PaintImage(GameObject& object, glm::vec4 rect, float scale);
    void PaintButtonFace(GameObject& object, glm::vec4 rect, float scale);
    void PaintText(const Text& label, glm::vec4 rect, float scale);
    void PaintControls(Scene& scene);
    void PaintJoystick(const OnScreenJoystick& joystick);
    void PaintOnScreenButton(const OnScreenButton& button);
    static bool InCanvas(const GameObject& object);
    void PaintStats(const FrameStats& stats);
    bool Hovered(glm::vec4 rect) const;

    UiPainterFonts fonts_;
    ImDrawList* draw_ = nullptr;
    float screenHeight_ = 0;
    float pointScale_ = 1;
};

}  // namespace engine
