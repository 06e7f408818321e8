/*
 * Strikes one tagged target in front of the pet when Punch is called and the waiting time is over.
 * The target is the first match in the order the overlap query returns, which need not be the
 * nearest.
 */
#include "game/combat/PlayerAttack.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/DamagePack.h"
#include "game/combat/FacingTest.h"

namespace game {

void PlayerAttack::Describe(engine::TypeBuilder& b) {
    b.Field("TargetTag", &PlayerAttack::TargetTag)
        .Field("AttackDistance", &PlayerAttack::AttackDistance)
        .Field("AttackDamage", &PlayerAttack::AttackDamage)
        .Field("AttackTime", &PlayerAttack::AttackTime)
        .Operation("Punch", &PlayerAttack::Punch);
}

void PlayerAttack::Start() {
    attackTimeTemp = time().time();
}

void PlayerAttack::Punch() {
    const float now = time().time();
    // Start sets the clock, so the first punch also has to wait AttackTime.
    if (now - attackTimeTemp < AttackTime) return;
    const glm::vec3 position = transform().position();
    const glm::vec3 facing = transform().forward();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(scene(), position, AttackDistance)) {
        engine::GameObject& struck = collider->gameObject();
        if (!struck.CompareTag(TargetTag) || !InFront(position, facing, struck)) continue;
        SendHit(struck, DamagePack{static_cast<float>(AttackDamage), facing, facing});
        // The wait restarts on a hit alone; a punch that finds no target can be repeated at once.
        attackTimeTemp = now;
        return;
    }
}

}  // namespace game
