#include "game/frontend/StartSceneUI.h"

#include "engine/core/Scene.h"

namespace game {

StartSceneUI* StartSceneUI::Instance(engine::Scene& scene) {
    return scene.FindObjectOfType<StartSceneUI>();
}

}  // namespace game
