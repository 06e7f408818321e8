#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Moves an enemy's rigid body toward a wanted horizontal velocity, changing the velocity by at
/// most one unit per frame on each axis.
class EnemyCharacterMotor : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EnemyCharacterMotor";

    /// The wanted horizontal velocity.
    glm::vec3 inputMoveDirection{0};

    /// Finds the rigid body.
    void Start() override;
    /// Pushes the body toward the wanted velocity.
    void Update() override;

private:
    engine::Handle<engine::Rigidbody> rig;
};

}  // namespace game
