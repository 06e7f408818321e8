#include "game/interactions/CornCollider.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void CornCollider::OnCollisionEnter(const engine::Collision&) {
    auto* collider = gameObject().GetComponent<engine::BoxCollider>();
    // Contacts already gathered in the step may arrive after the first one; it lies down once.
    if (!collider) return;
    const int heading = context().random.Range(-90, 90);
    transform().SetLocalEulerAngles({0, static_cast<float>(heading), -90});
    scene().Destroy(*collider);
}

}  // namespace game
