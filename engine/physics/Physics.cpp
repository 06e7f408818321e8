/*
 * Forwards each static scene query to the PhysicsWorld found in the given scene and hands its
 * answer back unchanged. Each method wraps its arguments in a lambda and passes it to AskWorld,
 * which looks the world up anew on every call, so nothing is cached between queries and there is
 * no state to keep in step. The answer type is named at each call because it appears only as the
 * return type, where the compiler cannot deduce it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Asks the scene's physics world, or gives the empty answer when the scene has none.
template <class Answer, class Ask>
Answer AskWorld(const Scene& scene, Ask ask) {
    PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
    // Answer{} is nullopt for the optional queries and an empty vector for the list queries, so a
    // caller cannot tell a missing world from a query that met nothing.
    return world ? ask(*world) : Answer{};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, glm::vec3 origin,
                                           glm::vec3 direction, float maxDistance, int layerMask,
                                           bool hitTriggers) {
    // Capturing by reference works because AskWorld runs the lambda before it returns; the lambda
    // must not be stored or run later.
    return AskWorld<std::optional<RaycastHit>>(scene, [&](PhysicsWorld& world) {
        return world.Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
    });
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, glm::vec3 origin,
                                            glm::vec3 direction, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    return AskWorld<std::vector<RaycastHit>>(scene, [&](PhysicsWorld& world) {
        return world.RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
    });
}

std::optional<RaycastHit> Physics::Linecast(const Scene& scene, glm::vec3 start, glm::vec3 end,
                                            int layerMask, bool hitTriggers) {
    // PhysicsWorld::Linecast turns the segment into a Raycast, so a segment of zero length finds
    // nothing.
    return AskWorld<std::optional<RaycastHit>>(scene, [&](PhysicsWorld& world) {
        return world.Linecast(start, end, layerMask, hitTriggers);
    });
}

std::optional<RaycastHit> Physics::SphereCast(const Scene& scene, glm::vec3 origin, float radius,
                                              glm::vec3 direction, float maxDistance, int layerMask,
                                              bool hitTriggers) {
    return AskWorld<std::optional<RaycastHit>>(scene, [&](PhysicsWorld& world) {
        return world.SphereCast(origin, radius, direction, maxDistance, layerMask, hitTriggers);
    });
}

std::optional<float> Physics::SphereCastTop(const Scene& scene, glm::vec3 origin, float radius,
                                            glm::vec3 direction, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    return AskWorld<std::optional<float>>(scene, [&](PhysicsWorld& world) {
        return world.SphereCastTop(origin, radius, direction, maxDistance, layerMask, hitTriggers);
    });
}

std::vector<Collider*> Physics::OverlapSphere(const Scene& scene, glm::vec3 center, float radius,
                                              int layerMask, bool hitTriggers) {
    return AskWorld<std::vector<Collider*>>(scene, [&](PhysicsWorld& world) {
        return world.OverlapSphere(center, radius, layerMask, hitTriggers);
    });
}

}  // namespace engine
