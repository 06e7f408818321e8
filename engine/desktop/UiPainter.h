#pragma once

namespace engine {

class DesktopWindow;
class GameObject;
class Scene;

/// Draws the scene's user-interface model over the 3D view with Dear ImGui: canvases in sort
/// order, and in each the active widgets in hierarchy order (later ones on top). Widgets read
/// input themselves; this only paints them.
class UiPainter {
public:
    /// Sets up Dear ImGui on a window.
    explicit UiPainter(DesktopWindow& window);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Paints the UI of a scene, and the frame statistics when asked (the scene's draw calls
    /// plus the UI's of the frame before); returns the UI's draw calls of this frame.
    int Paint(Scene& scene, bool showStats, float frameMilliseconds, int sceneDrawCalls);

private:
    void PaintObject(GameObject& object);
    void PaintControls(Scene& scene);

    int lastUiDrawCalls_ = 0;
};

}  // namespace engine
