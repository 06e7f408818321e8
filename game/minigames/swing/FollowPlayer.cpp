/*
 * Copies the position of the object tagged "Player" each frame; clearing canFollowPlayer leaves
 * the marker at the last position it took.
 */
#include "game/minigames/swing/FollowPlayer.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"

namespace game {

void FollowPlayer::Describe(engine::TypeBuilder& b) {
    b.Field("canFollowPlayer", &FollowPlayer::canFollowPlayer);
}

void FollowPlayer::Awake() {
    player_ = scene().FindWithTag("Player");
}

void FollowPlayer::Update() {
    if (auto* player = player_.Get(); player && canFollowPlayer)
        transform().SetPosition(player->transform().position());
}

}  // namespace game
