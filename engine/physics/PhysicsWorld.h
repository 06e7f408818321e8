#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// The 3D physics of one scene: rigid bodies, colliders, contacts and queries. Components reach
/// it with scene().FindSystem<PhysicsWorld>() (or through the Physics helpers); when it is not
/// installed they keep their settings and do nothing. It steps on the fixed step, so it stops
/// with time scale 0.
class PhysicsWorld : public SceneSystem {
public:
    /// Asks for the bodies of an object (and its parents and children) to be rebuilt from its
    /// components before the next step or query.
    virtual void MarkDirty(GameObject& object) = 0;

    /// Linear velocity of a body.
    virtual glm::vec3 Velocity(const Rigidbody& body) = 0;
    /// Sets the linear velocity of a body (frozen axes stay still).
    virtual void SetVelocity(Rigidbody& body, glm::vec3 velocity) = 0;
    /// Angular velocity of a body in radians per second.
    virtual glm::vec3 AngularVelocity(const Rigidbody& body) = 0;
    /// Sets the angular velocity of a body.
    virtual void SetAngularVelocity(Rigidbody& body, glm::vec3 velocity) = 0;
    /// Pushes a body through its centre of mass.
    virtual void AddForce(Rigidbody& body, glm::vec3 force, ForceMode mode) = 0;
    /// Turns a body.
    virtual void AddTorque(Rigidbody& body, glm::vec3 torque, ForceMode mode) = 0;
    /// Moves a body to a position at the next step (kinematic bodies sweep there, pushing others).
    virtual void MovePosition(Rigidbody& body, glm::vec3 position) = 0;
    /// Turns a body to a rotation at the next step.
    virtual void MoveRotation(Rigidbody& body, glm::quat rotation) = 0;
    /// Whether a body is asleep.
    virtual bool IsSleeping(const Rigidbody& body) = 0;
    /// Puts a body to sleep or wakes it up.
    virtual void SetSleeping(Rigidbody& body, bool sleeping) = 0;

    /// The nearest hit along a ray within a distance on the masked layers.
    virtual std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                              float maxDistance, int layerMask = LayerMask::kAll,
                                              bool hitTriggers = true) = 0;
    /// Every hit along a ray, nearest first.
    virtual std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                               float maxDistance, int layerMask = LayerMask::kAll,
                                               bool hitTriggers = true) = 0;
    /// The nearest hit of a sphere swept along a ray.
    virtual std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius,
                                                 glm::vec3 direction, float maxDistance,
                                                 int layerMask = LayerMask::kAll,
                                                 bool hitTriggers = true) = 0;
    /// How high the hit of the same SphereCast can lie at most: the top of the bounds of
    /// everything the sweep could meet (infinity when that cannot be told), or nullopt when the
    /// sweep meets nothing. Much cheaper than the cast: a caller that only acts on high hits
    /// skips the cast when this is low.
    virtual std::optional<float> SphereCastTop(glm::vec3 origin, float radius, glm::vec3 direction,
                                               float maxDistance, int layerMask = LayerMask::kAll,
                                               bool hitTriggers = true) = 0;
    /// Every collider overlapping a sphere, in a stable order.
    virtual std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                 int layerMask = LayerMask::kAll,
                                                 bool hitTriggers = true) = 0;
    /// The nearest hit on the segment from start to end.
    std::optional<RaycastHit> Linecast(glm::vec3 start, glm::vec3 end,
                                       int layerMask = LayerMask::kAll, bool hitTriggers = true);

    /// Gravity acceleration.
    glm::vec3 gravity() const { return gravity_; }
    /// Sets gravity for every body.
    void SetGravity(glm::vec3 gravity) { gravity_ = gravity; }
    /// Makes two layers pass through each other (or collide again).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Whether two layers pass through each other.
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Whether two layers collide.
    bool LayersCollide(int layerA, int layerB) const {
        return (collisionMatrix_[layerA & 31] >> (layerB & 31)) & 1u;
    }

protected:
    /// Reads "gravity" [x, y, z] and "ignoreLayerCollisions" [[a, b], ...] from the scene's
    /// "physics" settings, logging bad values.
    void ReadSettings(const nlohmann::json& sceneSettings);
    /// Gives a collider its serial number the first time the world sees it.
    void AssignSerial(Collider& collider);

private:
    glm::vec3 gravity_{0, -9.81f, 0};
    std::array<uint32_t, 32> collisionMatrix_ = [] {
        std::array<uint32_t, 32> all{};
        all.fill(~0u);
        return all;
    }();
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
