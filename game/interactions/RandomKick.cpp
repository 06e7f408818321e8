#include "game/interactions/RandomKick.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RandomKick::Kick(engine::Rigidbody& body, glm::vec3& direction, float maxRandom,
                      engine::Random& random) {
    direction += glm::vec3(random.Range(-maxRandom, maxRandom), random.Range(-maxRandom, maxRandom),
                           random.Range(-maxRandom, maxRandom));
    body.AddForce(direction, engine::ForceMode::Impulse);
    body.AddTorque(direction, engine::ForceMode::Impulse);
}

}  // namespace game
