/*
 * Turns scripted axes, finger drags or keys into motion of two transforms and into events. Each
 * Update reads the axes, applies the dead zone, starts or ends the move, then turns and shifts the
 * targets before it announces Move. Both a deactivated joystick and centred axes lead to EndMove,
 * so a MoveStart is followed by a single MoveEnd.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <iterator>

namespace engine {

void OnScreenJoystick::Update() {
    if (!activated) {
        EndMove();
        return;
    }
    glm::vec2 raw = ReadAxis();
    // Each axis is cut on its own: with a dead zone of 0.1, (0.05, 0.8) becomes (0, 0.8), with no
    // rescaling.
    axis_ = {std::abs(raw.x) < DeadZone ? 0.0f : raw.x, std::abs(raw.y) < DeadZone ? 0.0f : raw.y};
    if (axis_ == glm::vec2(0)) {
        EndMove();
        return;
    }
    if (!moving_) {
        moving_ = true;
        Announce(JoystickEvent::MoveStart);
    }
    float dt = time().deltaTime();
    // Half an axis at 120 degrees per second over 0.02 seconds turns by 1.2 degrees. Turning comes
    // first, so a transform that is both targets moves along its new heading.
    if (Transform* turned = HorizontalTarget.Get())
        turned->Rotate(glm::vec3(0, axis_.x * speed.x * dt, 0), Space::World);
    if (Transform* moved = VerticalTarget.Get())
        moved->Translate(glm::vec3(0, 0, axis_.y * speed.y * dt), Space::Self);
    Announce(JoystickEvent::Move);
}

void OnScreenJoystick::OnDisable() {
    dragging_ = false;
    EndMove();
}

void OnScreenJoystick::EndMove() {
    axis_ = {0, 0};
    if (!moving_) return;
    // Cleared before the announcement, so a listener that ends the move again causes no second
    // MoveEnd. The listeners receive zero axes.
    moving_ = false;
    Announce(JoystickEvent::MoveEnd);
}

glm::vec2 OnScreenJoystick::ReadAxis() {
    glm::vec2 scripted = context().input.GetAxis(AxisName);
    // Read even when a scripted value wins, so that the start and end of a drag are still tracked.
    glm::vec2 drag = ReadDrag();
    glm::vec2 value = scripted != glm::vec2(0) ? scripted : drag;
    if (value == glm::vec2(0) && UseKeyboard) value = ReadKeys();
    return glm::clamp(value, glm::vec2(-1), glm::vec2(1));
}

glm::vec2 OnScreenJoystick::ReadDrag() {
    const Input& input = context().input;
    for (const Touch& touch : input.touches()) {
        if (dragging_ && touch.fingerId == dragFinger_) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) break;
            // The lower bound of one pixel prevents division by zero. With a radius of 100, a drag
            // of (50, 0) gives (0.5, 0), and (300, 400) is shortened from length 5 to (0.6, 0.8).
            glm::vec2 offset = (touch.position - dragStart_) / std::max(DragRadius(), 1.0f);
            float length = glm::length(offset);
            return length > 1 ? offset / length : offset;
        }
        if (!dragging_ && touch.phase == TouchPhase::Began &&
            RectContains(TouchArea(), touch.position)) {
            dragging_ = true;
            dragFinger_ = touch.fingerId;
            dragStart_ = touch.position;
            // The drag is measured from where the finger landed, so its first frame gives no
            // movement.
            return {0, 0};
        }
    }
    // Reached when the dragging finger has lifted or is no longer listed, and when no drag began.
    dragging_ = false;
    return {0, 0};
}

glm::vec4 OnScreenJoystick::TouchArea() const {
    return UiRect::RectOr(gameObject(), ScreenRect);
}

float OnScreenJoystick::DragRadius() const {
    return Radius * Canvas::ScaleOf(gameObject());
}

glm::vec2 OnScreenJoystick::ReadKeys() const {
    const Input& input = context().input;
    // Opposite keys cancel out, and two keys for the same direction count once.
    auto held = [&](Key a, Key b) { return input.GetKey(a) || input.GetKey(b) ? 1.0f : 0.0f; };
    return {held(Key::D, Key::Right) - held(Key::A, Key::Left),
            held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

void OnScreenJoystick::SetTargets(Transform* target) {
    HorizontalTarget = target;
    VerticalTarget = target;
}

int OnScreenJoystick::Subscribe(Component& owner, JoystickEvent event, Listener listener) {
    int id = nextId_++;
    subscriptions_.push_back(Subscription{id, &owner, event, std::move(listener)});
    return id;
}

void OnScreenJoystick::Unsubscribe(int id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void OnScreenJoystick::Announce(JoystickEvent event) {
    // Subscriptions whose owner is gone are dropped here, so owners need not unsubscribe.
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.owner; });
    // A listener may announce again: the inner announcement then walks a copy of its own.
    std::vector<Subscription> current = std::move(announcing_);
    current.clear();
    std::copy_if(subscriptions_.begin(), subscriptions_.end(), std::back_inserter(current),
                 [event](const Subscription& s) { return s.event == event; });
    // The owner is checked again because an earlier listener may have destroyed it.
    for (const Subscription& s : current)
        if (s.owner) s.listener(*this, axis_);
    // Releases the copied listeners but keeps the storage for the next announcement.
    current.clear();
    announcing_ = std::move(current);
}

void OnScreenJoystick::Describe(TypeBuilder& builder) {
    builder.Field("speed", &OnScreenJoystick::speed)
        .Field("HorizontalTarget", &OnScreenJoystick::HorizontalTarget)
        .Field("VerticalTarget", &OnScreenJoystick::VerticalTarget)
        .Field("DeadZone", &OnScreenJoystick::DeadZone)
        .Field("AxisName", &OnScreenJoystick::AxisName)
        .Field("ScreenRect", &OnScreenJoystick::ScreenRect)
        .Field("Radius", &OnScreenJoystick::Radius)
        .Field("UseKeyboard", &OnScreenJoystick::UseKeyboard)
        .Field("activated", &OnScreenJoystick::activated);
}

}  // namespace engine
