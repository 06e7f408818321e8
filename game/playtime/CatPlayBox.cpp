/*
 * Sends a box flying when the player touches it, with a thud for each touch. The first touch also
 * pays the reward and schedules the box's removal, so later knocks in those five seconds earn
 * nothing.
 */
#include "game/playtime/CatPlayBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/playtime/PlayTimeWallet.h"

namespace game {

void CatPlayBox::OnTriggerEnter(engine::Collider& other) {
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!other.gameObject().CompareTag("Player") || !body) return;
    // A kinematic body ignores forces, so it is released before the pushes below.
    body->IsKinematic = false;
    body->UseGravity = true;
    glm::vec3 away = transform().position() - other.transform().position();
    // Coinciding centres give no direction to normalize, so the sideways push is then dropped.
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : glm::vec3(0);
    glm::vec3 spin = context().random.InsideUnitSphere();
    spin = glm::length(spin) > 1e-4f ? glm::normalize(spin) : glm::vec3(0, 1, 0);
    body->AddForce(glm::vec3(0, 1, 0) * UpForce, engine::ForceMode::Impulse);
    body->AddForce(away * UpForce, engine::ForceMode::Impulse);
    // Despite its name, spin is a straight push in a random direction. An UpForce of 3 gives 3 up,
    // 3 away from the player and 1 at random.
    body->AddForce(spin * (UpForce / 3), engine::ForceMode::Impulse);
    gameObject().AddComponent<engine::AudioSource>().PlayOneShot(ThudNoise);
    if (rewardGiven_) return;
    rewardGiven_ = true;
    scene().Destroy(gameObject(), 5);
    PayPlayTimeCoins(scene(), GoldReward);
}

void CatPlayBox::Describe(engine::TypeBuilder& b) {
    b.Field("UpForce", &CatPlayBox::UpForce)
        .Field("GoldReward", &CatPlayBox::GoldReward)
        .Field("ThudNoise", &CatPlayBox::ThudNoise);
}

}  // namespace game
