#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// The pet's strike: a punch hits the first tagged target within reach in front of the pet,
/// at most once every attack time.
class PlayerAttack : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayerAttack";

    /// Tag of what the punch hurts.
    std::string TargetTag = "monster";
    /// Reach of the punch.
    float AttackDistance = 20;
    /// Damage of a punch.
    int AttackDamage = 2;
    /// Seconds a punch needs after the last hit.
    float AttackTime = 1;

    /// Starts the waiting time.
    void Start() override;
    /// Punches (the punch button's message).
    void Punch();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    float attackTimeTemp = 0;
};

}  // namespace game
