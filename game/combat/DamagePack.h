#pragma once

#include "engine/core/GameObject.h"
#include "game/core/OptionalMessage.h"

namespace game {

/// What a strike carries to the body it hits: the damage and the striker's facing direction.
struct DamagePack {
    /// Hit points taken.
    float Damage = 0;
    /// Direction of the strike.
    glm::vec3 direction{0};
    /// Normal of the strike.
    glm::vec3 normal{0};
};

/// Sends the message "Hit" with a strike to every component of an object. The message carries
/// the damage, which is all a hit box takes from it.
inline void SendHit(const engine::GameObject& target, const DamagePack& damage) {
    SendOptionalMessage(target, "Hit", damage.Damage);
}

}  // namespace game
