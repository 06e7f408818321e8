/*
 * Empties a game object of its children and collider on the marked memory tiers, then hangs a
 * scaled clone of SwapObject under it.
 */
#include "game/rendering/QualitySwapObject.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/physics/Collider.h"
#include "game/frontend/QualitySetup.h"

namespace game {

void QualitySwapObject::Awake() {
    if (QualitySetup::TierMarked(QualitySetup::SystemMemory(context().services), CullForLowMemory,
                                 CullForStandardMemory, CullForHighMemory))
        SwapOutObject();
}

void QualitySwapObject::SwapOutObject() {
    engine::Transform& self = transform();
    // Counting down means that a removed child cannot shift the indexes still to be visited.
    for (int i = self.childCount() - 1; i >= 0; --i) scene().Destroy(self.GetChild(i)->gameObject());
    if (engine::Collider* collider = gameObject().GetComponent<engine::Collider>())
        scene().Destroy(*collider);
    // The old contents are already on their way out here, so without a template the object is left
    // with no children.
    const engine::GameObject* original = SwapObject.Get();
    if (!original) return;
    engine::GameObject* clone = scene().Clone(*original, &self);
    if (!clone) return;
    clone->transform().SetLocalPosition(glm::vec3(0));
    clone->transform().SetLocalScale(SwapObjectScale);
    // Templates wait hidden in the scene data; their stand-in is meant to be seen.
    clone->SetActive(true);
}

}  // namespace game
