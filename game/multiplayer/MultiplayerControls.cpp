/*
 * Switches the touch controls by their fixed canvas paths, so a control renamed or moved in the
 * scene is silently skipped.
 */
#include "game/multiplayer/MultiplayerControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void MultiplayerControls::SetVisible(engine::Scene& scene, bool visible) {
    for (const char* path : {"Canvas/Move_Turn_Joystick", "Canvas/JumpButton", "Canvas/PunchButton"})
        if (engine::GameObject* control = scene.FindByPath(path)) control->SetActive(visible);
}

}  // namespace game
