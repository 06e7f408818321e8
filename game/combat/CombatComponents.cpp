/*
 * Makes the combat component types known to the registry, one call per type. Enemy needs its own
 * entry although it derives from DamageManager, and a new combat component has to be added here
 * too.
 */
#include "game/combat/CombatComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/combat/DamageManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyCharacterMotor.h"
#include "game/combat/EnemyCleanup.h"
#include "game/combat/HitBox.h"
#include "game/combat/NavmeshPatrol.h"
#include "game/combat/PlayerAttack.h"

namespace game {

void RegisterCombatComponents(engine::ComponentRegistry& registry) {
    registry.Register<DamageManager>();
    registry.Register<Enemy>();
    registry.Register<EnemyCharacterMotor>();
    registry.Register<EnemyCleanup>();
    registry.Register<HitBox>();
    registry.Register<PlayerAttack>();
    registry.Register<NavmeshPatrol>();
}

}  // namespace game
