/*
 * Trigger events drive the puppy between asleep and awake through one animator flag. Entering
 * wakes it, starts the bark and reports the achievement, while staying repeats only the waking and
 * turning, so the sound is not restarted and the achievement is not reported again during a visit.
 */
#include "game/people/PuppyFriend.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/LeaderboardServices.h"

namespace game {
namespace {

// Has to match the name of the bool parameter in the puppy's animation controller.
constexpr std::string_view kSleeping = "IsSleeping";

// Tells the pet from other colliders by its tag, so the pet's collider object must carry "Player".
bool IsPet(const engine::Collider& collider) {
    return collider.gameObject().CompareTag("Player");
}

void SetSleeping(const engine::GameObject& puppy, bool sleeping) {
    if (auto* animator = puppy.GetComponentInChildren<engine::Animator>(true))
        animator->SetBool(kSleeping, sleeping);
}

}  // namespace

void PuppyFriend::Start() {
    SetSleeping(gameObject(), true);
}

void PuppyFriend::WatchPet(const engine::Collider& pet) {
    SetSleeping(gameObject(), false);
    glm::vec3 target = pet.transform().position();
    // Aiming at the puppy's own height keeps it upright: with the puppy at height 0 and the pet at
    // 0.5, it looks at a point at height 0 and turns without tilting.
    target.y = transform().position().y;
    transform().LookAt(target);
}

void PuppyFriend::OnTriggerEnter(engine::Collider& other) {
    if (!IsPet(other)) return;
    WatchPet(other);
    if (auto* bark = gameObject().GetComponent<engine::AudioSource>()) {
        bark->playOnAwake = true;
        bark->Play();
    }
    if (LeaderboardServices* leaderboard = LeaderboardServices::Instance())
        leaderboard->HandleAchievement(std::string(kAchievement));
}

void PuppyFriend::OnTriggerStay(engine::Collider& other) {
    // Repeated while the pet stays, so the puppy follows it as it moves.
    if (IsPet(other)) WatchPet(other);
}

void PuppyFriend::OnTriggerExit(engine::Collider&) {
    SetSleeping(gameObject(), true);
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger("trigger_sleep");
    if (auto* bark = gameObject().GetComponent<engine::AudioSource>()) {
        bark->playOnAwake = false;
        bark->Stop();
    }
}

}  // namespace game
