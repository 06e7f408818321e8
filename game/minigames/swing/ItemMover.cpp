/*
 * Eases an object back and forth along its local z, between the depth it started at and that depth
 * plus an offset, until Drop hands it to physics and Update destroys it after a fall. The bob also
 * halts while the shared SwingRound has canDrop set.
 */
#include "game/minigames/swing/ItemMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/swing/SwingEasing.h"
#include "game/minigames/swing/SwingRound.h"

namespace game {
namespace {
constexpr float kRemovedAfterFalling = 1;
}

void ItemMover::Describe(engine::TypeBuilder& b) {
    b.Field("speed", &ItemMover::speed)
        .Field("offset", &ItemMover::offset)
        .Field("canCycle", &ItemMover::canCycle);
}

void ItemMover::Start() {
    startingPos_ = transform().localPosition().z;
    newTarget_ = startingPos_ + offset;
}

void ItemMover::Update() {
    if (dropped_) {
        // Both heights are in world space: a gem dropped at y 2 goes once it is below y 1.
        if (dropY_ - transform().position().y > kRemovedAfterFalling) scene().Destroy(gameObject());
        return;
    }
    if (SwingRound::Get().canDrop || !canCycle) return;
    bob_ += time().deltaTime() * speed;
    glm::vec3 position = transform().localPosition();
    position.z = rising_ ? EaseBetween(startingPos_, newTarget_, bob_)
                         : EaseBetween(newTarget_, startingPos_, bob_);
    transform().SetLocalPosition(position);
    if (bob_ >= 1) {
        bob_ = 0;
        rising_ = !rising_;
    }
}

void ItemMover::Drop() {
    dropped_ = true;
    dropY_ = transform().position().y;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // A rigid body that is already there keeps its own settings; the drag of 2 goes only to one
    // added here.
    if (!gameObject().GetComponent<engine::Rigidbody>())
        gameObject().AddComponent<engine::Rigidbody>().Drag = 2;
}

}  // namespace game
