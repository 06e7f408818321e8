#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

#include <array>

namespace engine {

class Physics2DWorld;

/// How a 2D body moves: by physics, by code only, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::array<std::string_view, 3> names = {"Dynamic", "Kinematic", "Static"};
};

/// How AddForce treats its vector in 2D.
enum class ForceMode2D { Force, Impulse };

/// Puts an object under 2D physics in the XY plane; its colliders on the same object form one
/// body. Field changes take effect at the next fixed step. Without a 2D world it keeps the
/// velocity it is given and does nothing else.
class Rigidbody2D : public Component {
public:
    static constexpr std::string_view TypeName = "Rigidbody2D";
    /// Dynamic, Kinematic or Static.
    RigidbodyType2D BodyType = RigidbodyType2D::Dynamic;
    /// Mass in kilograms; not positive means the object stays static.
    float Mass = 1;
    /// Multiplies gravity for this body (0 floats).
    float GravityScale = 1;
    /// Linear drag.
    float LinearDrag = 0;
    /// Angular drag.
    float AngularDrag = 0.05f;
    /// Whether the body never turns.
    bool FreezeRotation = false;

    /// Linear velocity.
    glm::vec2 velocity() const;
    /// Sets the linear velocity.
    void SetVelocity(glm::vec2 velocity);
    /// Angular velocity in degrees per second.
    float angularVelocity() const;
    /// Pushes the body through its centre of mass.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Turns the body (torque about the z axis).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to a position at the next step.
    void MovePosition(glm::vec2 position);

    void OnEnable() override;
    void OnDisable() override;

    /// Declares the body fields.
    static void Describe(TypeBuilder& b) {
        b.Field("BodyType", &Rigidbody2D::BodyType)
            .Field("Mass", &Rigidbody2D::Mass)
            .Field("GravityScale", &Rigidbody2D::GravityScale)
            .Field("LinearDrag", &Rigidbody2D::LinearDrag)
            .Field("AngularDrag", &Rigidbody2D::AngularDrag)
            .Field("FreezeRotation", &Rigidbody2D::FreezeRotation);
    }

private:
    Physics2DWorld* world() const;

    glm::vec2 velocity_{0};
};

}  // namespace engine
