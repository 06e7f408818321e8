#pragma once

#include "engine/core/SceneSystem.h"

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
enum class ForceMode2D;

/// The 2D physics of one scene (XY plane). Components reach it with
/// scene().FindSystem<Physics2DWorld>(); when it is not installed they do nothing. It steps on
/// the fixed step, and contact callbacks arrive after each step in a stable order.
class Physics2DWorld : public SceneSystem {
public:
    /// Asks for an object's body to be rebuilt from its components before the next step.
    virtual void MarkDirty(GameObject& object) = 0;
    /// Linear velocity of a body.
    virtual glm::vec2 Velocity(const Rigidbody2D& body) = 0;
    /// Sets the linear velocity of a body.
    virtual void SetVelocity(Rigidbody2D& body, glm::vec2 velocity) = 0;
    /// Angular velocity of a body in degrees per second.
    virtual float AngularVelocity(const Rigidbody2D& body) = 0;
    /// Pushes a body.
    virtual void AddForce(Rigidbody2D& body, glm::vec2 force, ForceMode2D mode) = 0;
    /// Turns a body.
    virtual void AddTorque(Rigidbody2D& body, float torque, ForceMode2D mode) = 0;
    /// Moves a body to a position at the next step.
    virtual void MovePosition(Rigidbody2D& body, glm::vec2 position) = 0;

    /// Gravity acceleration.
    glm::vec2 gravity() const { return gravity_; }
    /// Sets gravity.
    void SetGravity(glm::vec2 gravity) { gravity_ = gravity; }

protected:
    /// Reads "gravity" [x, y] from the scene's "physics2d" settings, logging bad values.
    void ReadSettings(const nlohmann::json& sceneSettings);
    /// Gives a collider its serial number the first time the world sees it.
    void AssignSerial(Collider2D& collider);

private:
    glm::vec2 gravity_{0, -9.81f};
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
