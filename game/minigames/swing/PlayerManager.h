#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/minigames/swing/RopePendulum.h"

#include <string>

namespace engine {
class Collider;
class LineRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class PlatformMover;

/// The cat of the swinging game: it walks slowly toward the left edge while nothing is
/// pressed, grabs the rope on a tap, swings under the hook as a pendulum, lets go at the end of
/// the swing and flies. A landing on a platform's top scores; a side, the ground or the edge end
/// the round.
class PlayerManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayerManager";
    /// Prefab of the effect shown at a contact.
    std::string collisionParticle;
    /// Walking speed, units per second.
    float playerMoveSpeed = 1.5f;
    /// The x the cat stands at after each landing.
    float startPosition = -2;
    /// Share of the starting swing on the far side at which the cat lets go.
    float releaseShare = 1;
    /// Speed along the rope's arc that the cat's jump gives the swing.
    float jumpSpeed = 3;
    /// The x past which the walking cat falls off.
    float edgeX = -7.8f;
    /// The cat's sprite object.
    engine::Handle<engine::GameObject> playerBody;
    /// Sound clips.
    std::string fallSfx, walkSfx, hitSfx, landSfx, jumpSfx;
    /// Rope width at both ends.
    float startWidth = 0.06f;
    /// Rope width at the hook.
    float endWidth = 0.06f;
    /// The rope, a two-point line.
    engine::Handle<engine::LineRenderer> line;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine BeginRound();
    engine::Routine CreateNewPlatform(engine::Handle<PlatformMover> platform);
    void Walk();
    void Ride(engine::Transform* carrier);
    void InitSwing();
    void Release();
    void FallOff();
    void Settle(float drag);
    void EndRound();
    void SpawnParticle(const engine::Collision& collision);
    void SetBody(bool dynamic, float drag);
    void SetColliderEnabled(bool enabled);
    void RefreshRope();
    void ShowRope(bool shown);
    void FollowMarker(bool follow);
    void TurnBody(float yDegrees);
    engine::Handle<engine::GameObject> Sprite() const;
    void RunSprite(bool running);
    engine::Rigidbody* Body() const;
    engine::Collider* BodyCollider() const;

    engine::Handle<engine::GameObject> hook_;
    engine::Handle<engine::GameObject> marker_;
    engine::Handle<engine::GameObject> ropeStart_;
    engine::Handle<engine::Transform> ridden_;
    float rideOffsetX_ = 0;
    RopePendulum pendulum_;
    float swingBackTime_ = 0;
    float releaseAngle_ = 0;
};

}  // namespace game
