/*
 * Turns input into one press and one release message per hold. Update looks for a press only while
 * the button is up and for a release only while it is down, and PressedThisFrame records what
 * pressed it so that ReleasedThisFrame watches the same source.
 */
#include "engine/input/OnScreenButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/ui/UiRect.h"

namespace engine {

void OnScreenButton::Awake() {
    key_ = Key.empty() ? std::nullopt : KeyFromName(Key);
    if (!Key.empty() && !key_) missing_.Warn(*this, "key", Key);
}

void OnScreenButton::Update() {
    if (!pressed_ && PressedThisFrame()) {
        pressed_ = true;
        Send(PressMessage);
    } else if (pressed_ && ReleasedThisFrame()) {
        pressed_ = false;
        Send(ReleaseMessage);
    }
}

// Sends no message; only Update does.
void OnScreenButton::OnDisable() {
    pressed_ = false;
}

bool OnScreenButton::PressedThisFrame() {
    const Input& input = context().input;
    byTouch_ = false;
    if (input.GetButtonDown(gameObject().name) || (key_ && input.GetKeyDown(*key_))) return true;
    glm::vec4 area = TouchArea();
    // An area without size cannot be touched, which leaves the name and the key.
    if (area.z <= 0 || area.w <= 0) return false;
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began && RectContains(area, touch.position)) {
            byTouch_ = true;
            finger_ = touch.fingerId;
            return true;
        }
    }
    return false;
}

glm::vec4 OnScreenButton::TouchArea() const {
    return UiRect::RectOr(gameObject(), ScreenRect);
}

bool OnScreenButton::ReleasedThisFrame() const {
    const Input& input = context().input;
    // Released only once both the named button and the key are up.
    if (!byTouch_) return !input.GetButton(gameObject().name) && !(key_ && input.GetKey(*key_));
    for (const Touch& touch : input.touches())
        if (touch.fingerId == finger_)
            return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // The finger is no longer listed, so its end was missed and counts as a release.
    return true;
}

void OnScreenButton::Send(const std::string& message) const {
    if (message.empty()) return;
    // An unset target means this object; a target that was set but yields no object gets nothing.
    GameObject* receiver = Target.IsUnset() ? &gameObject() : Target.Get();
    if (receiver) receiver->SendMessage(message);
}

void OnScreenButton::Describe(TypeBuilder& builder) {
    builder.Field("Target", &OnScreenButton::Target)
        .Field("PressMessage", &OnScreenButton::PressMessage)
        .Field("ReleaseMessage", &OnScreenButton::ReleaseMessage)
        .Field("Key", &OnScreenButton::Key)
        .Field("ScreenRect", &OnScreenButton::ScreenRect);
}

}  // namespace engine
