/*
 * Loads the scene named by the derived class, but only after ShippedScenes confirms it; SceneName
 * is the one part a subclass must supply.
 */
#include "game/frontend/DirectSceneButton.h"

#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/runtime/SceneManager.h"
#include "game/frontend/ShippedScenes.h"

namespace game {

void DirectSceneButton::Describe(engine::TypeBuilder& b) {
    b.Operation("OnClick", &DirectSceneButton::OnClick);
}

void DirectSceneButton::OnClick() {
    if (ShippedScenes::Has(context(), SceneName())) context().scenes.LoadScene(SceneName());
}

}  // namespace game
