#include "game/frontend/DirectSceneButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeBuilder.h"
#include "engine/runtime/SceneManager.h"

namespace game {

void DirectSceneButton::Describe(engine::TypeBuilder& b) {
    b.Operation("OnClick", &DirectSceneButton::OnClick);
}

void DirectSceneButton::OnClick() {
    const std::string scene(SceneName());
    if (!context().resources.Exists("scenes/" + scene + ".json")) {
        engine::Log::Warningf("Scene {} is not shipped yet", scene);
        return;
    }
    context().scenes.LoadScene(scene);
}

}  // namespace game
