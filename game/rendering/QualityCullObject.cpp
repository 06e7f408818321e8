/*
 * Checks the device's memory against the three tier flags on waking and, on a marked tier,
 * destroys the whole game object rather than just this component.
 */
#include "game/rendering/QualityCullObject.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "game/frontend/QualitySetup.h"

namespace game {

void QualityCullObject::Awake() {
    if (QualitySetup::TierMarked(QualitySetup::SystemMemory(context().services), CullForLowMemory,
                                 CullForStandardMemory, CullForHighMemory))
        CullObject();
}

void QualityCullObject::CullObject() {
    scene().Destroy(gameObject());
}

}  // namespace game
