#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Transform;

/// What a joystick announces to its subscribers.
enum class JoystickEvent { MoveStart, Move, MoveEnd };

/// The on-screen joystick: its horizontal axis turns one transform and its vertical axis moves
/// another forward and back, each at its own speed. It reads the named input axis that scripts
/// and devices set, a finger dragged from inside its screen rectangle, and WASD/arrow keys, and
/// announces the start of a move, every move and the end of a move.
class OnScreenJoystick : public Component {
public:
    static constexpr std::string_view TypeName = "OnScreenJoystick";
    /// Receives the joystick and its current axes.
    using Listener = std::function<void(OnScreenJoystick&, glm::vec2)>;

    /// Turn speed in degrees per second (x, horizontal axis) and move speed in units per second
    /// (y, vertical axis).
    glm::vec2 speed{120, 3};
    /// The transform the horizontal axis turns about its up axis (none: nothing turns).
    Handle<Transform> HorizontalTarget;
    /// The transform the vertical axis moves along its forward axis (none: nothing moves).
    Handle<Transform> VerticalTarget;
    /// Axis values below this size count as zero.
    float DeadZone = 0.1f;
    /// The input axis that scripts and devices drive.
    std::string AxisName = "Joystick";
    /// The screen rectangle (x, y, width, height in pixels) where a drag may begin, unless the
    /// object has a UiRect, which then anchors the area.
    glm::vec4 ScreenRect{0, 0, 360, 360};
    /// Drag distance in pixels that gives a full axis (scaled with the canvas).
    float Radius = 100;
    /// Whether WASD and the arrow keys steer too.
    bool UseKeyboard = true;
    /// Whether the joystick reacts at all (switched with its enabled flag by the game).
    bool activated = true;

    /// Reads the input, moves and turns the targets and announces the move.
    void Update() override;
    /// Ends a move in progress.
    void OnDisable() override;

    /// The current axes after the dead zone, each in [-1, 1].
    glm::vec2 axis() const { return axis_; }
    /// The screen rectangle where a drag may begin.
    glm::vec4 TouchArea() const;
    /// Drag distance in screen pixels that gives a full axis.
    float DragRadius() const;
    /// Whether a move is in progress.
    bool moving() const { return moving_; }
    /// Hands both axes to one transform (turned and moved together).
    void SetTargets(Transform* target);
    /// Calls a listener on an event while its owner lives; returns an id for Unsubscribe.
    int Subscribe(Component& owner, JoystickEvent event, Listener listener);
    /// Removes a subscription.
    void Unsubscribe(int id);

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    struct Subscription {
        int id = 0;
        Handle<Component> owner;
        JoystickEvent event = JoystickEvent::Move;
        Listener listener;
    };

    glm::vec2 ReadAxis();
    glm::vec2 ReadDrag();
    glm::vec2 ReadKeys() const;
    void Announce(JoystickEvent event);
    void EndMove();

    glm::vec2 axis_{0, 0};
    bool moving_ = false;
    int dragFinger_ = 0;
    bool dragging_ = false;
    glm::vec2 dragStart_{0, 0};
    std::vector<Subscription> subscriptions_;
    // The listeners of the event being announced, copied because they may unsubscribe while
    // being called; kept between announcements so that a frame allocates nothing.
    std::vector<Subscription> announcing_;
    int nextId_ = 1;
};

}  // namespace engine
