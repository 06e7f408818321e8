/*
 * Collecting the head reports it to the leaderboard and analytics, then hides it piecemeal while
 * the object itself stays active. Either service may be absent without stopping the rest. Deactive
 * is the separate, later step that switches the whole object off.
 */
#include "game/interactions/AnimalFriendUnlockInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/LeaderboardServices.h"
#include "platform/analytics/Analytics.h"

namespace game {

void AnimalFriendUnlockInteraction::HandleInteraction() {
    engine::Log::Info("AnimalFriendUnlockInteraction HandleInteraction");
    StartAudio();
    // The scene object's name identifies the animal in both reports, so renaming the object
    // changes what is unlocked and recorded.
    const std::string& animal = gameObject().name;
    if (LeaderboardServices* leaderboard = LeaderboardServices::Instance())
        leaderboard->UnlockAnimalHeadAchievement(animal);
    if (auto* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("UnlockAnimalHeadAchievement", {{"name", animal}});
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    // With the box collider gone the head can no longer be touched through it, so the collection
    // is not set off again that way.
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>())
        scene().Destroy(*collider);
    if (engine::GameObject* particles = UnlockParticles.Get()) particles->SetActive(true);
}

void AnimalFriendUnlockInteraction::Deactive() {
    gameObject().SetActive(false);
}

}  // namespace game
