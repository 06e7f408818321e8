/*
 * Kicks the other body in a collision, not its own. A hit must bring an object, the right tag and
 * a rigid body before RandomKick is called; the log line comes before the tag test, so untagged
 * objects are logged too.
 */
#include "game/interactions/RandomForceCollision.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/RandomKick.h"

namespace game {

void RandomForceCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    engine::Log::Info("RandomForceCollision " + collision.gameObject->name);
    if (!collision.gameObject->CompareTag(Tag)) return;
    if (auto* body = collision.gameObject->GetComponent<engine::Rigidbody>())
        RandomKick::Kick(*body, GeneralForceDirection, maxRandom, context().random);
}

}  // namespace game
