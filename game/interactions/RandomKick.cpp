/*
 * Jitters a caller's direction in place and applies it to a body as both push and spin.
 */
#include "game/interactions/RandomKick.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void RandomKick::Kick(engine::Rigidbody& body, glm::vec3& direction, float maxRandom,
                      engine::Random& random, bool release) {
    // The drift adds up: with maxRandom 0.1, ten kicks can move each axis by as much as 1 from its
    // first value.
    direction += glm::vec3(random.Range(-maxRandom, maxRandom), random.Range(-maxRandom, maxRandom),
                           random.Range(-maxRandom, maxRandom));
    if (release) {
        InteractionSteps::Push(body, direction, direction);
        return;
    }
    body.AddForce(direction, engine::ForceMode::Impulse);
    body.AddTorque(direction, engine::ForceMode::Impulse);
}

}  // namespace game
