/*
 * Starts the ball toy by claiming the active spawner mark and enabling the cat's IK.
 */
#include "game/playtime/ThrowBall.h"

#include "engine/core/Scene.h"
#include "game/playtime/CatController.h"

namespace game {

void ThrowBall::GameStart() {
    BecomeActive();
    if (CatController* cat = CatController::Instance(scene())) cat->EnableIK();
}

}  // namespace game
