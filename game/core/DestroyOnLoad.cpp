/*
 * Asks the scene to destroy the whole object, not just this component.
 */
#include "game/core/DestroyOnLoad.h"

#include "engine/core/Scene.h"

namespace game {

void DestroyOnLoad::Awake() {
    scene().Destroy(gameObject());
}

}  // namespace game
