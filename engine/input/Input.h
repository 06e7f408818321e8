#pragma once

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keyboard keys the game reads.
enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Tab, F1, F2, F3 };

/// The key with a script name ("w", "space", "enter", "up", ...), or nullopt.
std::optional<Key> KeyFromName(std::string_view name);

/// Whether a screen point lies in a rectangle (x, y, width, height) in pixels.
inline bool RectContains(glm::vec4 rect, glm::vec2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.z &&
           point.y < rect.y + rect.w;
}

/// Phases of a touch.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse) on the screen.
struct Touch {
    /// Stable id while the finger is down.
    int fingerId = 0;
    /// What happened to it this frame.
    TouchPhase phase = TouchPhase::Began;
    /// Position in screen pixels, origin at the bottom left.
    glm::vec2 position{0, 0};
    /// Movement since the last frame.
    glm::vec2 deltaPosition{0, 0};
};

/// The input state of the current frame: keys, touches, screen size, and the named virtual
/// controls (the on-screen joystick's axis and buttons) that scripts and devices drive.
class Input {
public:
    /// The name of the on-screen joystick's axis.
    static constexpr std::string_view kJoystickAxis = "Joystick";

    /// Whether a key is held.
    bool GetKey(Key key) const { return held_.count(key) > 0; }
    /// Whether a key went down this frame.
    bool GetKeyDown(Key key) const { return pressed_.count(key) > 0; }
    /// Whether a key went up this frame.
    bool GetKeyUp(Key key) const { return released_.count(key) > 0; }
    /// Reports a key going down or up.
    void SetKey(Key key, bool down);

    /// The touches of this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Number of touches this frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Reports a finger going down.
    void BeginTouch(int fingerId, glm::vec2 position);
    /// Reports a finger moving.
    void MoveTouch(int fingerId, glm::vec2 position);
    /// Reports a finger lifting.
    void EndTouch(int fingerId, glm::vec2 position);

    /// The finger id the mouse plays as a touch.
    static constexpr int kMouseFingerId = -1;
    /// Reports the primary mouse button going down or up at a position (a touch of its own).
    void SetMouseButton(bool down, glm::vec2 position);
    /// Reports the mouse pointer moving (it drags its touch while the button is held).
    void SetMousePosition(glm::vec2 position);
    /// Whether the primary mouse button is held.
    bool GetMouseButton() const { return mouseHeld_; }
    /// The mouse pointer, or the first touch when there is no mouse, in screen pixels.
    glm::vec2 mousePosition() const;
    /// Scroll-wheel movement of this frame.
    float mouseScroll() const { return mouseScroll_; }
    /// Reports scroll-wheel movement.
    void AddMouseScroll(float amount) { mouseScroll_ += amount; }

    /// Screen size in pixels.
    glm::vec2 screenSize() const { return screenSize_; }
    /// Sets the screen size.
    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
    /// The safe area (x, y, width, height) in pixels.
    glm::vec4 safeArea() const {
        return safeArea_.value_or(glm::vec4(0, 0, screenSize_.x, screenSize_.y));
    }
    /// Sets the safe area.
    void SetSafeArea(glm::vec4 area) { safeArea_ = area; }

    /// A named virtual axis (zero when never set).
    glm::vec2 GetAxis(std::string_view name) const;
    /// Sets a named virtual axis.
    void SetAxis(std::string_view name, glm::vec2 value);
    /// Whether a named virtual button is held.
    bool GetButton(std::string_view name) const;
    /// Whether a named virtual button went down this frame.
    bool GetButtonDown(std::string_view name) const;
    /// Whether a named virtual button went up this frame.
    bool GetButtonUp(std::string_view name) const;
    /// Presses or releases a named virtual button.
    void SetButton(std::string_view name, bool down);

    /// Clears this frame's edges and ended touches; called by the frame loop after each frame.
    void EndFrame();

private:
    std::set<Key> held_, pressed_, released_;
    std::vector<Touch> touches_;
    glm::vec2 screenSize_{1280, 720};
    std::optional<glm::vec4> safeArea_;
    glm::vec2 mousePosition_{0, 0};
    bool mouseHeld_ = false;
    bool mouseSeen_ = false;
    float mouseScroll_ = 0;
    std::map<std::string, glm::vec2, std::less<>> axes_;
    std::set<std::string, std::less<>> buttonsHeld_, buttonsPressed_, buttonsReleased_;
};

}  // namespace engine
