/*
 * Sets the pace of one idle clip once at start, picking the clip's name by a case-sensitive search
 * for "Dog" in the scene's name.
 */
#include "game/pet/AnimSpeed.h"

#include "engine/animation/Animation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"

namespace game {

void AnimSpeed::Start() {
    auto* animation = gameObject().GetComponent<engine::Animation>();
    if (!animation) return;
    const bool dogScene = scene().name().find("Dog") != std::string::npos;
    animation->SetSpeed(dogScene ? "B_idle" : "B_idle_loop", context().random.Range(0.5f, 1.2f));
}

}  // namespace game
