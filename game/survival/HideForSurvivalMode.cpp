/*
 * In survival mode the whole object goes at Start, not just this component.
 */
#include "game/survival/HideForSurvivalMode.h"

#include "engine/core/Scene.h"
#include "game/core/GameMode.h"

namespace game {

void HideForSurvivalMode::Start() {
    if (GameMode::GameType() == GameTypeMode::Survival) scene().Destroy(gameObject());
}

}  // namespace game
