/*
 * Each frame puts the animal into one of three states and writes it to the animator's "running"
 * number: -1 at rest, 0 close to the target, 1 chasing. The choice depends on FollowEnabled, which
 * AnimalChaseArea switches from outside, and on the distance to the transform that Start looked
 * up. The found sound starts in the close state and is removed in the rest state through the
 * shared audioSource_ handle.
 */
#include "game/interactions/AIFollow.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "game/interactions/InteractionSteps.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {

void AIFollow::Start() {
    // Without a tagged object target_ stays empty, and Update then rests on every frame.
    if (engine::GameObject* pet = scene().FindWithTag("Player")) target_ = &pet->transform();
}

void AIFollow::SetRunning(int running) {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetInteger("running", running);
}

void AIFollow::PlayFound() {
    // The handle is replaced only when PlayClip returns a source, so a null result keeps the
    // earlier one within reach of StopSound.
    if (engine::AudioSource* source =
            InteractionSteps::PlayClip(gameObject(), FoundAudio, LoopAudio, AudioVolume))
        audioSource_ = source;
}

void AIFollow::StopSound() {
    engine::AudioSource* source = audioSource_.Get();
    // Update calls this on every resting frame; once the handle is reset, the later calls end
    // here.
    if (!source) return;
    source->Stop();
    scene().Destroy(*source);
    audioSource_.Reset();
}

void AIFollow::Update() {
    engine::Transform* target = target_.Get();
    if (!FollowEnabled || !target) {
        SetRunning(-1);
        StopSound();
        return;
    }
    const glm::vec3 here = transform().position();
    // The goal takes the animal's own height, so distance and turning are purely horizontal and a
    // higher or lower pet does not tilt it.
    const glm::vec3 goal(target->position().x, here.y, target->position().z);
    const glm::vec3 toGoal = goal - here;
    // A goal right underfoot has no direction to turn to, so it counts as close.
    if (glm::length(toGoal) <= std::max(DistanceClose, 1e-4f)) {
        SetRunning(0);
        PlayFound();
        return;
    }
    SetRunning(1);
    const float dt = time().deltaTime();
    const glm::quat facing = engine::LookRotation(toGoal, glm::vec3(0, 1, 0));
    // Turns by a fraction of the remaining angle: at rate 5 and a 0.02 s frame that is 0.1 of it.
    // The clamp keeps a long frame, over 0.2 s at this rate, from turning past the goal.
    transform().SetRotation(
        glm::slerp(transform().rotation(), facing, std::clamp(FotationSpeed * dt, 0.0f, 1.0f)));
    // The step follows the facing just set, not the straight line to the goal, so the animal runs
    // in a curve until it has turned. At speed 20 a 0.02 s frame moves it 0.4 units.
    transform().SetPosition(here + transform().forward() * MoveSpeed * dt);
}

void AIFollow::Describe(engine::TypeBuilder& b) {
    b.Field("DistanceClose", &AIFollow::DistanceClose)
        .Field("MoveSpeed", &AIFollow::MoveSpeed)
        .Field("FotationSpeed", &AIFollow::FotationSpeed)
        .Field("FollowEnabled", &AIFollow::FollowEnabled)
        .Field("FoundAudio", &AIFollow::FoundAudio)
        .Field("LoopAudio", &AIFollow::LoopAudio)
        .Field("AudioVolume", &AIFollow::AudioVolume);
}

}  // namespace game
