#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/RecordCodec.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class HeadLookAt;
class NavMeshAgent;
class MeshRenderer;
}  // namespace engine

namespace game {

/// The fur of one pet name: one body material, or two in order.
struct CatTexture {
    /// The pet name this fur belongs to (compared ignoring case).
    std::string Name;
    /// The body's first material.
    engine::Material TextureName;
    /// An optional second material, used when it has a name.
    engine::Material Texture2Name;
    /// The record's members.
    static const std::vector<engine::RecordMember<CatTexture>>& Members();
};

/// Sends the play-time cat where the toys ask, stops it, turns it to the player when it is
/// home and dresses it in the chosen pet's fur.
class CatController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatController";

    /// Fur per pet name.
    std::vector<CatTexture> CatTextures;
    /// Radius around home in which the cat counts as home.
    float StopDistance = 1;
    /// Turning rate factor toward the player.
    float rotationSpeed = 10;
    /// The cat's body.
    engine::Handle<engine::MeshRenderer> CatMeshRenderer;

    /// The scene's cat controller, active or not.
    static CatController* Instance(const engine::Scene& scene);
    /// Remembers home, enables the look-at solver and applies the fur.
    void Awake() override;
    /// Stops at home and faces the camera.
    void Update() override;
    /// Sends the cat running to a point.
    void RunToPosition(glm::vec3 runPosition);
    /// Stops the cat and plays the idle.
    void StopMoving();
    /// Stops a moving cat, and with goToStart sends it home a second later.
    void StopRunning(bool goToStart);
    /// Runs home.
    void GoToStartPos();
    /// Enables the look-at solver and runs home.
    void Init();
    /// Enables the head look-at solver.
    void EnableIK();
    /// Sets what the head looks at.
    void LookAtObject(engine::Transform* lookAt);
    /// Pounces on the laser.
    void InteractLaser();
    /// Enables or disables the navigation agent.
    void ToggleNavMesh(bool toggle);
    /// Where the cat started.
    glm::vec3 startPos() const { return startPos_; }
    /// Whether the agent is walking somewhere.
    bool IsMoving() const;
    /// The cat's agent.
    engine::NavMeshAgent* navMeshAgent() const;
    /// The cat's animator.
    engine::Animator* animator() const;
    /// The cat's head look-at solver.
    engine::HeadLookAt* lookAtIK() const;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void WearFur();
    glm::vec3 startPos_{0};
};

}  // namespace game
