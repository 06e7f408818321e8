/*
 * Follows one finger at a time: the touch that begins on the rectangle is remembered by its id,
 * and its end or cancellation sends the up message even if it has slid off the rectangle.
 */
#include "game/minigames/jump/DogButton.h"

#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace game {

void DogButton::Update() {
    const glm::vec4 rect = engine::UiRect::RectOf(gameObject());
    for (const engine::Touch& touch : context().input.touches()) {
        // A finger_ of -1 means free, so a second finger landing during a press sends nothing.
        if (finger_ < 0 && touch.phase == engine::TouchPhase::Began &&
            engine::RectContains(rect, touch.position)) {
            finger_ = touch.fingerId;
            Send(downMessage);
        } else if (touch.fingerId == finger_ && (touch.phase == engine::TouchPhase::Ended ||
                                                 touch.phase == engine::TouchPhase::Canceled)) {
            finger_ = -1;
            Send(upMessage);
        }
    }
}

void DogButton::Send(const std::string& message) const {
    engine::GameObject* receiver = target.Get();
    if (receiver && !message.empty()) receiver->SendMessage(message);
}

}  // namespace game
