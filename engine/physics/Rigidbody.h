#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;

/// Puts an object under physics: gravity, forces, collisions. Its colliders (on the object and
/// on children without a rigid body of their own) form one body. Field changes take effect at
/// the next fixed step. Without a physics world it keeps the velocity it is given and does
/// nothing else.
class Rigidbody : public Component {
public:
    static constexpr std::string_view TypeName = "Rigidbody";
    /// Mass in kilograms; not positive means the object stays static.
    float Mass = 1;
    /// Linear drag: the share of velocity lost per second.
    float Drag = 0;
    /// Angular drag.
    float AngularDrag = 0.05f;
    /// Whether gravity pulls the body.
    bool UseGravity = true;
    /// A kinematic body is moved by its transform or MovePosition, not by forces.
    bool IsKinematic = false;
    /// Whether the transform is smoothed between fixed steps.
    RigidbodyInterpolation Interpolation = RigidbodyInterpolation::None;
    /// Frozen world axes.
    RigidbodyConstraints Constraints;

    /// Linear velocity.
    glm::vec3 velocity() const;
    /// Sets the linear velocity.
    void SetVelocity(glm::vec3 velocity);
    /// Angular velocity in radians per second.
    glm::vec3 angularVelocity() const;
    /// Sets the angular velocity.
    void SetAngularVelocity(glm::vec3 velocity);
    /// Pushes the body through its centre of mass.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Turns the body.
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from a point, weaker with distance, nothing beyond the radius (a
    /// radius of 0 reaches everywhere); upwardsModifier lowers the point to lift the body.
    void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// Moves the body to a position at the next step.
    void MovePosition(glm::vec3 position);
    /// Turns the body to a rotation at the next step.
    void MoveRotation(glm::quat rotation);
    /// Whether the body is asleep.
    bool IsSleeping() const;
    /// Puts the body to sleep.
    void Sleep();
    /// Wakes the body up.
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    /// Declares the body fields.
    static void Describe(TypeBuilder& b) {
        b.Field("Mass", &Rigidbody::Mass)
            .Field("Drag", &Rigidbody::Drag)
            .Field("AngularDrag", &Rigidbody::AngularDrag)
            .Field("UseGravity", &Rigidbody::UseGravity)
            .Field("IsKinematic", &Rigidbody::IsKinematic)
            .Field("Interpolation", &Rigidbody::Interpolation)
            .Field("Constraints", &Rigidbody::Constraints)
            .Operation("WakeUp", &Rigidbody::WakeUp)
            .Operation("Sleep", &Rigidbody::Sleep);
    }

private:
    PhysicsWorld* world() const;

    glm::vec3 velocity_{0};
    glm::vec3 angularVelocity_{0};
};

}  // namespace engine
