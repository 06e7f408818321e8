/*
 * Scales the current ambient light, so two such components in a scene compound it: 1.5 * 1.5 =
 * 2.25.
 */
#include "game/rendering/SetAmbient.h"

#include "engine/graphics/SceneAmbient.h"

namespace game {

void SetAmbient::Start() {
    engine::SetSceneAmbient(scene(), engine::SceneAmbient(scene()) * Boost);
}

}  // namespace game
