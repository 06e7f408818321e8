#include "game/interactions/ride/SafePutBack.h"

#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace game {
namespace {

// The body tested when the pet has no capsule of its own.
constexpr float kDefaultRadius = 0.3f;
constexpr float kDefaultHeight = 1;
// How far below the feet the floor may be.
constexpr float kGroundReach = 0.6f;
// Rings of candidate points around a blocked one, and the directions on each ring.
constexpr std::array<float, 4> kRings{0.75f, 1.5f, 2.25f, 3};
constexpr int kDirections = 8;
// How far a candidate may be from the navigation mesh.
constexpr float kMeshReach = 1;
// How far the last resort looks for the navigation mesh.
constexpr float kWideMeshReach = 6;
// Clearance kept above the floor.
constexpr float kClearance = 0.02f;

struct Body {
    glm::vec3 center;
    float radius;
    float feet;  // below the root
};

Body BodyOf(const engine::GameObject& pet) {
    if (const auto* capsule = pet.GetComponent<engine::CapsuleCollider>())
        return {capsule->Center, capsule->Radius,
                capsule->Height / 2 - capsule->Center.y};
    return {glm::vec3(0, kDefaultHeight / 2, 0), kDefaultRadius, 0};
}

bool IsPetPart(const engine::GameObject& pet, const engine::Collider& collider) {
    const engine::Transform& t = collider.gameObject().transform();
    return &t == &pet.transform() || t.IsChildOf(pet.transform());
}

}  // namespace

bool SafePutBack::IsClear(const engine::Scene& scene, const engine::GameObject& pet,
                          glm::vec3 point) {
    const Body body = BodyOf(pet);
    // The sphere sits in the middle of the body, a little smaller, so a floor it stands on
    // does not count as in the way.
    const glm::vec3 middle = point + body.center;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(
             scene, middle, body.radius * 0.9f, engine::LayerMask::kAll, false))
        if (!IsPetPart(pet, *collider)) return false;
    const glm::vec3 feet = point - glm::vec3(0, body.feet, 0);
    const float reach = glm::length(middle - feet) + kGroundReach;
    for (const auto& hit : engine::Physics::RaycastAll(scene, middle, glm::vec3(0, -1, 0), reach,
                                                       engine::LayerMask::kAll, false))
        if (!IsPetPart(pet, *hit.collider)) return true;
    return false;
}

glm::vec3 SafePutBack::PointNear(const engine::Scene& scene, const engine::GameObject& pet,
                                 glm::vec3 wanted) {
    if (IsClear(scene, pet, wanted)) return wanted;
    const glm::vec3 lift(0, BodyOf(pet).feet + kClearance, 0);
    for (float ring : kRings) {
        for (int i = 0; i < kDirections; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kDirections;
            const glm::vec3 around = wanted + ring * glm::vec3(std::cos(angle), 0, std::sin(angle));
            auto onMesh = engine::NavMesh::SamplePosition(scene, around, kMeshReach);
            const glm::vec3 candidate = onMesh ? *onMesh + lift : around;
            if (IsClear(scene, pet, candidate)) return candidate;
        }
    }
    if (auto onMesh = engine::NavMesh::SamplePosition(scene, wanted, kWideMeshReach))
        return *onMesh + lift;
    return wanted;
}

}  // namespace game
