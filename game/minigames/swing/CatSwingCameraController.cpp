/*
 * Moves the camera along x from the position of the object tagged "Player", looked up once in
 * Awake; y and z stay as they are.
 */
#include "game/minigames/swing/CatSwingCameraController.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"

#include <algorithm>

namespace game {
namespace {
constexpr float kLead = 2.5f;
constexpr float kLowestX = -8;
}  // namespace

void CatSwingCameraController::Describe(engine::TypeBuilder& b) {
    b.Field("playerPosLimit", &CatSwingCameraController::playerPosLimit);
}

void CatSwingCameraController::Awake() {
    player_ = scene().FindWithTag("Player");
}

void CatSwingCameraController::LateUpdate() {
    auto* player = player_.Get();
    if (!player) return;
    const float catX = player->transform().position().x;
    if (catX > playerPosLimit) return;
    glm::vec3 position = transform().position();
    // A cat at -4 puts the camera at -1.5; at -12 the sum is -9.5, so the limit holds it at -8.
    position.x = std::max(catX + kLead, kLowestX);
    transform().SetPosition(position);
}

}  // namespace game
