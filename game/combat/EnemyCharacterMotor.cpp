/*
 * Steers the rigid body toward the velocity that Enemy writes into inputMoveDirection.
 */
#include "game/combat/EnemyCharacterMotor.h"

#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace game {

void EnemyCharacterMotor::Start() {
    rig = gameObject().GetComponent<engine::Rigidbody>();
}

void EnemyCharacterMotor::Update() {
    engine::Rigidbody* body = rig.Get();
    if (!body) return;
    const glm::vec3 velocity = body->velocity();
    // At rest with 5 wanted, the change is 1; at 4.6 it is 0.4. The vertical speed is left to
    // physics.
    const float x = std::clamp(inputMoveDirection.x - velocity.x, -1.0f, 1.0f);
    const float z = std::clamp(inputMoveDirection.z - velocity.z, -1.0f, 1.0f);
    body->AddForce(glm::vec3(x, 0, z), engine::ForceMode::VelocityChange);
}

}  // namespace game
