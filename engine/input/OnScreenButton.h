#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MissingNames.h"
#include "engine/input/Input.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {

/// An on-screen button that sends a configured message to a receiver object when pressed and
/// when released. It is pressed by the input button of its object's name (scripts), by a touch
/// that begins in its screen rectangle, or by a key.
class OnScreenButton : public Component {
public:
    static constexpr std::string_view TypeName = "OnScreenButton";

    /// The object that receives the messages (none: this object).
    Handle<GameObject> Target;
    /// The message sent on press (empty: none).
    std::string PressMessage;
    /// The message sent on release (empty: none).
    std::string ReleaseMessage;
    /// The key that presses it too ("space", "enter", ...; empty: none).
    std::string Key;
    /// The screen rectangle (x, y, width, height in pixels) that a touch presses, unless the
    /// object has a UiRect, which then anchors the area.
    glm::vec4 ScreenRect{0, 0, 0, 0};

    /// Resolves the key name.
    void Awake() override;
    /// Turns this frame's input into press and release messages.
    void Update() override;
    /// Releases a held button.
    void OnDisable() override;

    /// The screen rectangle that a touch presses.
    glm::vec4 TouchArea() const;
    /// Whether the button is held.
    bool isPressed() const { return pressed_; }
    /// Makes an object the receiver of the messages.
    void SetReceiver(GameObject* receiver) { Target = receiver; }

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    bool PressedThisFrame();
    bool ReleasedThisFrame() const;
    void Send(const std::string& message) const;

    std::optional<engine::Key> key_;
    bool pressed_ = false;
    bool byTouch_ = false;
    int finger_ = 0;
    MissingNames missing_;
};

}  // namespace engine
