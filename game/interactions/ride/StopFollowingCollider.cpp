/*
 * When a collider tagged Player enters, each FollowYouInteraction that the scene search returns is
 * told it is out of bounds, following or not.
 */
#include "game/interactions/ride/StopFollowingCollider.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/interactions/ride/FollowYouInteraction.h"

namespace game {

void StopFollowingCollider::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    for (FollowYouInteraction* follower : scene().FindObjectsOfType<FollowYouInteraction>())
        follower->OutOfBounds();
}

}  // namespace game
