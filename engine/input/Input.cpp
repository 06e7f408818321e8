/*
 * Holds the input state that the game reads during a frame and that its reporters change through
 * the setters. Keys and virtual buttons each keep a held set plus sets for this frame's presses
 * and releases, while touches live in one list that the mouse joins under its own finger id.
 * EndFrame must run once after the frame's readers: it clears the edges but keeps whatever is
 * still held.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

// Matches the whole name and its case, so "W" finds nothing while "w" does.
std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 15> names = {{
        {"w", Key::W},
        {"a", Key::A},
        {"s", Key::S},
        {"d", Key::D},
        {"up", Key::Up},
        {"down", Key::Down},
        {"left", Key::Left},
        {"right", Key::Right},
        {"space", Key::Space},
        {"enter", Key::Enter},
        {"escape", Key::Escape},
        {"tab", Key::Tab},
        {"f1", Key::F1},
        {"f2", Key::F2},
        {"f3", Key::F3},
    }};
    for (const auto& [keyName, key] : names)
        if (keyName == name) return key;
    return std::nullopt;
}

void Input::SetKey(Key key, bool down) {
    // The edge is recorded only when the held set really changes, so repeated reports of a held
    // key do not count as new presses.
    if (down && held_.insert(key).second) pressed_.insert(key);
    if (!down && held_.erase(key) > 0) released_.insert(key);
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
    // Keeps finger ids unique in the list: a leftover touch with this id, even one that ended this
    // frame, gives way to the new one.
    std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position, {0, 0}});
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    for (Touch& touch : touches_) {
        if (touch.fingerId != fingerId) continue;
        // Adds up several reports in one frame: moving from x 10 to 14 and then to 20 leaves a
        // delta of 10.
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        // A touch that began this frame stays Began, so that readers do not miss its start.
        if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
    }
}

void Input::EndTouch(int fingerId, glm::vec2 position) {
    for (Touch& touch : touches_) {
        if (touch.fingerId != fingerId) continue;
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        // The touch stays in the list as Ended until EndFrame removes it, which lets readers see
        // the lift.
        touch.phase = TouchPhase::Ended;
    }
}

void Input::SetMouseButton(bool down, glm::vec2 position) {
    // Runs while mouseHeld_ still has its old value: a press does not drag a touch that has yet to
    // begin, and a release first drags the touch to its last position.
    SetMousePosition(position);
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    if (down)
        BeginTouch(kMouseFingerId, position);
    else
        EndTouch(kMouseFingerId, position);
}

void Input::SetMousePosition(glm::vec2 position) {
    mouseSeen_ = true;
    mousePosition_ = position;
    if (mouseHeld_) MoveTouch(kMouseFingerId, position);
}

glm::vec2 Input::mousePosition() const {
    if (!mouseSeen_ && !touches_.empty()) return touches_.front().position;
    return mousePosition_;
}

glm::vec2 Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? glm::vec2(0) : it->second;
}

void Input::SetAxis(std::string_view name, glm::vec2 value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        axes_.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Input::GetButton(std::string_view name) const {
    return buttonsHeld_.find(name) != buttonsHeld_.end();
}

bool Input::GetButtonDown(std::string_view name) const {
    return buttonsPressed_.find(name) != buttonsPressed_.end();
}

bool Input::GetButtonUp(std::string_view name) const {
    return buttonsReleased_.find(name) != buttonsReleased_.end();
}

void Input::SetButton(std::string_view name, bool down) {
    std::string key(name);
    if (down && buttonsHeld_.insert(key).second) buttonsPressed_.insert(key);
    if (!down && buttonsHeld_.erase(key) > 0) buttonsReleased_.insert(key);
}

// Axes and held buttons survive, so a virtual axis keeps its value until it is set again.
void Input::EndFrame() {
    pressed_.clear();
    released_.clear();
    buttonsPressed_.clear();
    buttonsReleased_.clear();
    mouseScroll_ = 0;
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Touches still down count as resting until the next MoveTouch reports otherwise.
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

}  // namespace engine
