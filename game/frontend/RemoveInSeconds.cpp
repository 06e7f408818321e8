/*
 * Destroys the owning object through its scene, with no delay.
 */
#include "game/frontend/RemoveInSeconds.h"

#include "engine/core/Scene.h"

namespace game {

void RemoveInSeconds::Remove() {
    scene().Destroy(gameObject());
}

}  // namespace game
