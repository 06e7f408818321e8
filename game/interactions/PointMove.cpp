/*
 * Computes and starts one leg of a tweened move, and destroys a mover that meets a tagged marker.
 * StartLeg ties the helpers together: it turns the mover, gets the end from Target and the length
 * from Duration, and returns that length so the caller can time what follows.
 */
#include "game/interactions/PointMove.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

glm::vec3 PointMove::Target(const engine::Transform& mover, const engine::Transform& point,
                            bool usePointHeight) {
    const glm::vec3 destination = point.position();
    return {destination.x, usePointHeight ? destination.y : mover.position().y, destination.z};
}

float PointMove::Duration(engine::Random& random, float speed) {
    // The speed is a number of seconds, not a rate, so a larger value gives a slower leg whatever
    // the distance. With speed 4, a draw of 0.25 gives 4 + 0.25 * 4 = 5 seconds.
    return speed + random.Range(0.0f, 0.5f) * speed;
}

float PointMove::StartLeg(engine::Transform& mover, const engine::Transform& point, float speed,
                          bool usePointHeight, bool face) {
    engine::Scene& scene = mover.gameObject().scene();
    if (face) mover.LookAt(point.position());
    const glm::vec3 target = Target(mover, point, usePointHeight);
    const float duration = Duration(scene.context().random, speed);
    scene.tweens().Move(mover, target, duration);
    return duration;
}

void PointMove::OnMarker(engine::GameObject& mover, engine::Collider& entering,
                         bool destroyOnArrival) {
    if (destroyOnArrival && entering.gameObject().CompareTag(kRunToPoint))
        InteractionSteps::DestroyObject(mover);
}

}  // namespace game
