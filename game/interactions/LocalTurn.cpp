/*
 * Tweens an angle from zero and applies each change to the transform as a small rotation.
 */
#include "game/interactions/LocalTurn.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace game {

void LocalTurn::Start(engine::Transform& target, glm::vec3 localAxis, float degrees,
                      float seconds) {
    // Normalizing a zero vector would put NaN into the rotation.
    if (glm::dot(localAxis, localAxis) < 1e-12f) return;
    const glm::vec3 axis = glm::normalize(localAxis);
    // Shared, so copies of the callback keep one running total.
    auto turned = std::make_shared<float>(0.0f);
    engine::Handle<engine::Transform> handle(&target);
    target.gameObject().scene().tweens().Value(
        0.0f, degrees, seconds,
        [handle, axis, turned](float angle) {
            engine::Transform* t = handle.Get();
            if (!t) return;
            // Only the difference is applied: at 30 degrees after 20 it adds 10, which leaves
            // other turns intact.
            t->SetLocalRotation(t->localRotation() *
                                glm::angleAxis(glm::radians(angle - *turned), axis));
            *turned = angle;
        },
        &target.gameObject());
}

}  // namespace game
