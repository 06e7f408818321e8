#pragma once

#include "game/combat/DamageManager.h"

#include <string>

namespace game {

class EnemyCharacterMotor;

/// An enemy's mind: it wanders about its start and now and then heads for its quarry; near
/// the quarry it pursues it, stops within reach and strikes it once every attack time.
class Enemy : public DamageManager {
public:
    static constexpr std::string_view TypeName = "Enemy";

    /// Wandering or pursuing.
    enum class AItype { Recon = 0, Attacker = 1 };

    /// The quarry (the object tagged TargetTag, when there is one at start).
    engine::Handle<engine::Transform> Target;
    /// Tag of the quarry and of what the strikes hurt.
    std::string TargetTag = "Player";
    /// Where the enemy heads.
    glm::vec3 PositionTarget{0};
    /// Walking speed.
    int Speed = 5;
    /// Half-width of the square about the enemy from which wander points are drawn.
    int reconLength = 300;
    /// Below this distance to the quarry the enemy pursues it.
    float AttackEngageDistance = 10;
    /// Reach of a strike, and the distance below which the enemy stops walking.
    float AttackDistance = 20;
    /// Seconds between strikes.
    float AttackTime = 1;
    /// Damage of a strike.
    int AttackDamage = 2;

    /// Finds its quarry, motor and first goal and shows its health bar.
    void Start() override;
    /// Decides, turns, walks and strikes.
    void Update() override;

    /// Current behaviour.
    AItype AItypes = AItype::Recon;
    /// Distance to the quarry, measured every frame.
    float TargetDistance = 0;
    /// Whether the enemy pushed itself forward this frame.
    bool IsMoving = false;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void AIState();
    void PickWanderPoint();
    void MeleeDamage();
    void SetVelocityParameter(float value);

    int aiTime = 0;
    float attackTimeTemp = 0;
    glm::vec3 lastPos{0};
    float distance = 0;
    engine::Handle<EnemyCharacterMotor> motor;
};

}  // namespace game
