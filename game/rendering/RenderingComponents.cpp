/*
 * Hands the folder's four component types to the engine's registry. The list is explicit, so a new
 * type needs its own line here.
 */
#include "game/rendering/RenderingComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/rendering/QualityCullObject.h"
#include "game/rendering/QualitySwapObject.h"
#include "game/rendering/RoomRenderer.h"
#include "game/rendering/SetAmbient.h"

namespace game {

void RegisterRenderingComponents(engine::ComponentRegistry& registry) {
    registry.Register<RoomRenderer>();
    registry.Register<QualityCullObject>();
    registry.Register<QualitySwapObject>();
    registry.Register<SetAmbient>();
}

}  // namespace game
