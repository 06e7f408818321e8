#pragma once

#include "engine/data/FieldCodec.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// How AddForce and AddTorque treat their vector.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

template <>
struct EnumNames<ForceMode> {
    static constexpr std::array<std::string_view, 4> names = {"Force", "Acceleration", "Impulse",
                                                              "VelocityChange"};
};

/// Whether a rigid body's transform is smoothed between fixed steps.
enum class RigidbodyInterpolation { None, Interpolate };

template <>
struct EnumNames<RigidbodyInterpolation> {
    static constexpr std::array<std::string_view, 2> names = {"None", "Interpolate"};
};

/// World axes a rigid body may not move along or turn about, as bit flags.
struct RigidbodyConstraints {
    /// Bits: position x, y, z, then rotation x, y, z.
    uint8_t bits = 0;

    /// Whether moving along a world axis (0..2) is frozen.
    bool PositionFrozen(int axis) const { return bits & (1u << axis); }
    /// Whether turning about a world axis (0..2) is frozen.
    bool RotationFrozen(int axis) const { return bits & (8u << axis); }
    /// Whether two sets are the same.
    bool operator==(const RigidbodyConstraints&) const = default;
};

/// Constraints as a list of names: "FreezePositionX".."FreezePositionZ", "FreezeRotationX"..
/// "FreezeRotationZ", "FreezePosition", "FreezeRotation", "FreezeAll".
template <>
struct FieldCodec<RigidbodyConstraints> {
    static void Read(const nlohmann::json& value, RigidbodyConstraints& out, ReadContext& context);
    static void Write(const RigidbodyConstraints& value, nlohmann::json& out, WriteContext& context);
};

/// Surface response of a collider.
struct PhysicMaterial {
    /// Friction coefficient (0 = ice).
    float friction = 0.6f;
    /// Restitution, 0 (no bounce) to 1 (full bounce).
    float bounce = 0;
};

/// A material as {"friction": f, "bounce": b}; missing keys keep their defaults.
template <>
struct FieldCodec<PhysicMaterial> {
    static void Read(const nlohmann::json& value, PhysicMaterial& out, ReadContext& context);
    static void Write(const PhysicMaterial& value, nlohmann::json& out, WriteContext& context);
};

/// Layer masks: bit n selects layer n.
namespace LayerMask {
/// Every layer.
inline constexpr int kAll = -1;
/// The mask of one layer.
constexpr int Of(int layer) {
    return layer >= 0 && layer < 32 ? int(1u << layer) : 0;
}
}  // namespace LayerMask

/// One point where two colliders touch.
struct ContactPoint {
    /// World position of the contact.
    glm::vec3 point{0};
    /// Contact normal, pointing from the other collider towards this one.
    glm::vec3 normal{0};
    /// Distance between the surfaces (negative when they overlap).
    float separation = 0;
};

/// What a ray or shape cast hit.
struct RaycastHit {
    /// World position of the hit.
    glm::vec3 point{0};
    /// Surface normal at the hit.
    glm::vec3 normal{0};
    /// Distance from the cast's origin along its direction.
    float distance = 0;
    /// The collider hit.
    Collider* collider = nullptr;
    /// The rigid body the collider belongs to, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The transform of the collider's object.
    Transform* transform = nullptr;
};

}  // namespace engine
