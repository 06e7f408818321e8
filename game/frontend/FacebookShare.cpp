/*
 * Forwards the button's operation to ShareUtil with the scene context's services, keeping no state
 * of its own.
 */
#include "game/frontend/FacebookShare.h"

#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "game/frontend/ShareUtil.h"

namespace game {

void FacebookShare::Describe(engine::TypeBuilder& b) {
    b.Operation("Share", &FacebookShare::Share);
}

void FacebookShare::Share() {
    ShareUtil::ShowShare(context().services);
}

}  // namespace game
