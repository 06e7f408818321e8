#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Input;

/// The desktop game window: an SDL2 window with an OpenGL 3.3 core context. It feeds mouse,
/// wheel, touch and keyboard events into the engine's input, toggles fullscreen on F11, keeps
/// its shape when the player resizes it, and reports whether it has the focus.
class DesktopWindow {
public:
    /// How to open the window.
    struct Options {
        /// Window title.
        std::string title = "Draventa";
        /// Size in screen points.
        int width = 1280;
        /// Size in screen points.
        int height = 720;
        /// Whether the window may be hidden (screenshots under a virtual display).
        bool hidden = false;
    };

    /// Opens the window; nullptr with a clear problem when there is no display, no GL context, or
    /// a GL version below 3.3.
    static std::unique_ptr<DesktopWindow> Open(const Options& options, std::string& problem);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Hands pending events to the input; false once the window was asked to close.
    bool PumpEvents(Input& input);
    /// Whether the window has the keyboard focus (false while the player is in another window).
    bool focused() const { return focused_; }
    /// Whether the window fills the screen.
    bool fullscreen() const { return fullscreen_; }
    /// Switches between a window and the full screen.
    void ToggleFullscreen();
    /// Shows the drawn frame.
    void Present();
    /// The drawable size in pixels (larger than the window on high-density screens).
    glm::ivec2 DrawableSize() const;
    /// Reads the drawn frame as RGBA rows from the top.
    std::vector<uint8_t> ReadPixels() const;
    /// The SDL window, for the UI painter's backend.
    void* NativeWindow() const { return window_; }
    /// The GL context, for the UI painter's backend.
    void* GlContext() const { return context_; }
    /// The GL version text of the context.
    const std::string& GlVersion() const { return glVersion_; }

private:
    DesktopWindow() = default;
    void KeepAspect(int width, int height);
    void HandleWindowEvent(const void* event);

    void* window_ = nullptr;
    void* context_ = nullptr;
    std::string glVersion_;
    float aspect_ = 16.0f / 9.0f;
    bool focused_ = true;
    bool fullscreen_ = false;
};

}  // namespace engine
