/*
 * Moves a pillar left by frame time, reports it once when passed and destroys it off screen, all
 * frozen once the manager's run is over.
 */
#include "game/minigames/jump/Pillar.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/minigames/jump/GameManager.h"

namespace game {

void Pillar::Update() {
    GameManager* manager = gameManager.Get();
    if (manager && manager->isGameOver) return;
    glm::vec3 position = transform().position();
    position.x -= speed * time().deltaTime();
    transform().SetPosition(position);
    // The ok flag stops later frames from scoring again.
    if (position.x < PassedX && !ok) {
        ok = true;
        if (manager) manager->AddScore();
    }
    if (position.x < GoneX) scene().Destroy(gameObject());
}

}  // namespace game
