/*
 * Plays the cat's round, with the shared SwingRound flags choosing who moves it. While isSwinging
 * is clear, Update walks the cat or starts a swing; FixedUpdate then steps the pendulum until
 * Release sets swingBack and physics carries the cat into OnCollisionEnter. A platform's top
 * starts the CreateNewPlatform routine, which scrolls the platforms, brings the cat back to its
 * start and clears isSwinging for the next tap. A side, the ground or the left edge leads to
 * EndRound instead.
 */
#include "game/minigames/swing/PlayerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/minigames/swing/AnimatedAtlas.h"
#include "game/minigames/swing/FollowPlayer.h"
#include "game/minigames/swing/GameController.h"
#include "game/minigames/swing/ItemMover.h"
#include "game/minigames/swing/PlatformMover.h"
#include "game/minigames/swing/SwingEasing.h"
#include "game/minigames/swing/SwingRound.h"
#include "game/minigames/swing/SwingSound.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {
namespace {
constexpr float kSettledDrag = 100;
constexpr float kStandingDepthShift = -0.35f;
// At this rate the hook takes 1 / 0.9, about 1.1 seconds, to turn back upright.
constexpr float kSwingBackRate = 0.9f;
}  // namespace

void PlayerManager::Describe(engine::TypeBuilder& b) {
    b.Field("collisionParticle", &PlayerManager::collisionParticle)
        .Field("playerMoveSpeed", &PlayerManager::playerMoveSpeed)
        .Field("startPosition", &PlayerManager::startPosition)
        .Field("releaseShare", &PlayerManager::releaseShare)
        .Field("jumpSpeed", &PlayerManager::jumpSpeed)
        .Field("edgeX", &PlayerManager::edgeX)
        .Field("playerBody", &PlayerManager::playerBody)
        .Field("fallSfx", &PlayerManager::fallSfx)
        .Field("walkSfx", &PlayerManager::walkSfx)
        .Field("hitSfx", &PlayerManager::hitSfx)
        .Field("landSfx", &PlayerManager::landSfx)
        .Field("jumpSfx", &PlayerManager::jumpSfx)
        .Field("startWidth", &PlayerManager::startWidth)
        .Field("endWidth", &PlayerManager::endWidth)
        .Field("line", &PlayerManager::line);
}

void PlayerManager::Awake() {
    hook_ = scene().FindWithTag("hook");
    marker_ = scene().FindWithTag("dummyTarget");
    SwingRound& round = SwingRound::Get();
    // These flags live outside the component, so they are reset before Update can read them.
    // canStartTheGame stays false until BeginRound has waited 0.35 seconds, which blocks both
    // walking and taps until then.
    round.isSwinging = round.swingBack = round.platformGlobalShift = round.canStartTheGame = false;
    ropeStart_ = Sprite();
    SetBody(false, kSettledDrag);
    RunSprite(false);
    TurnBody(180);
    if (auto* rope = line.Get()) {
        rope->startWidth = startWidth;
        rope->endWidth = endWidth;
    }
    ShowRope(false);
    RefreshRope();
}

void PlayerManager::Start() {
    StartRoutine(BeginRound());
}

engine::Routine PlayerManager::BeginRound() {
    if (auto* controller = scene().FindObjectOfType<GameController>()) controller->ClonePlatform();
    co_await engine::WaitForSeconds(0.35f);
    SwingRound::Get().canStartTheGame = true;
    ShowRope(true);
}

void PlayerManager::Update() {
    const SwingRound& round = SwingRound::Get();
    if (!round.isSwinging && !round.gameover && round.canStartTheGame) {
        const engine::Input& input = context().input;
        const bool tapped =
            input.GetKeyDown(engine::Key::Space) ||
            (input.touchCount() > 0 && input.touches()[0].phase == engine::TouchPhase::Began);
        const bool held = input.GetKey(engine::Key::Space) || input.touchCount() > 0;
        // A press that is held but did not begin in this frame is neither case, so the cat stands
        // still.
        if (tapped)
            InitSwing();
        else if (!held)
            Walk();
    }
    // The cat rides its platform sideways only, so it keeps the depth of the rope's swing.
    if (engine::Transform* carrier = ridden_.Get()) {
        glm::vec3 position = transform().position();
        position.x = carrier->position().x + rideOffsetX_;
        transform().SetPosition(position);
    }
    RefreshRope();
}

// Stores the cat's x distance from the carrier, from which Update places it every frame: a cat at
// -1.2 on a platform at -1.5 keeps an offset of 0.3. A null carrier ends the ride and leaves the
// cat where it is.
void PlayerManager::Ride(engine::Transform* carrier) {
    ridden_ =
        carrier ? engine::Handle<engine::Transform>(*carrier) : engine::Handle<engine::Transform>();
    if (carrier) rideOffsetX_ = transform().position().x - carrier->position().x;
}

void PlayerManager::Walk() {
    glm::vec3 position = transform().position();
    if (position.x <= edgeX) {
        // This sets gameover, which stops Update from walking the cat again.
        FallOff();
        return;
    }
    position.x -= time().deltaTime() * playerMoveSpeed;
    transform().SetPosition(position);
    RunSprite(true);
    TurnBody(150);
    PlaySwingSfx(*this, walkSfx);
}

void PlayerManager::FallOff() {
    Ride(nullptr);
    // The cat keeps a collider while it falls: a body without one stays where it is.
    SetColliderEnabled(true);
    SetBody(true, 0);
    ShowRope(false);
    if (auto* body = Body()) body->AddForce({-80, 0, 0});
    PlaySwingSfx(*this, fallSfx);
    EndRound();
}

// The body goes kinematic and the collider off, so that physics neither moves the cat nor stops it
// against a platform while FixedUpdate places it along the arc.
void PlayerManager::InitSwing() {
    SwingRound::Get().isSwinging = true;
    PlaySwingSfx(*this, jumpSfx);
    Ride(nullptr);
    SetColliderEnabled(false);
    SetBody(false, 0);
    RunSprite(false);
    TurnBody(180);
    // Without a hook object the cat still swings, around a pivot at x 0, y 5.
    const glm::vec3 hook = hook_.Get() ? hook_->transform().position() : glm::vec3(0, 5, 0);
    const glm::vec3 cat = transform().position();
    pendulum_.Grab({hook.x, hook.y}, {cat.x, cat.y}, jumpSpeed);
    ShowRope(true);
}

// Has two phases: before the release the pendulum places the cat and turns the hook to the rope's
// angle; after it only the hook is eased back, as the cat is then in free flight.
void PlayerManager::FixedUpdate() {
    SwingRound& round = SwingRound::Get();
    if (!round.isSwinging) return;
    auto* hook = hook_.Get();
    if (!round.swingBack) {
        const auto* world = scene().FindSystem<engine::PhysicsWorld>();
        // The world's gravity points down as a negative y, while the pendulum takes the downward
        // strength as a positive number.
        const float gravity = world ? -world->gravity().y : 9.81f;
        pendulum_.Step(time().fixedDeltaTime(), gravity);
        const glm::vec2 at = pendulum_.Position();
        transform().SetPosition({at.x, at.y, transform().position().z});
        if (hook) hook->transform().SetLocalEulerAngles({0, 0, glm::degrees(pendulum_.Angle())});
        if (pendulum_.ReachedRelease(releaseShare)) Release();
        return;
    }
    if (swingBackTime_ >= 1) return;
    swingBackTime_ += time().fixedDeltaTime() * kSwingBackRate;
    if (hook)
        hook->transform().SetLocalEulerAngles(
            {0, 0, EaseBetween(releaseAngle_, 0, swingBackTime_)});
    if (swingBackTime_ >= 1) ShowRope(false);
}

// Passes the cat from the pendulum to physics with the arc's current velocity, so the flight goes
// on from the swing without a break. The body turns dynamic before it is given that velocity.
void PlayerManager::Release() {
    SwingRound::Get().swingBack = true;
    swingBackTime_ = 0;
    releaseAngle_ = glm::degrees(pendulum_.Angle());
    SetColliderEnabled(true);
    SetBody(true, 0);
    const glm::vec2 velocity = pendulum_.Velocity();
    if (auto* body = Body()) body->SetVelocity({velocity.x, velocity.y, 0});
    ropeStart_ = marker_;
    ShowRope(false);
}

void PlayerManager::OnCollisionEnter(const engine::Collision& collision) {
    // Contacts after the end of a round are ignored, so a cat that hits a side and then drops to
    // the ground does not end the round twice.
    if (SwingRound::Get().gameover || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag("platformHead")) {
        // The collider goes off before the score rises, so that further contacts with the same
        // platform do not score again.
        SetColliderEnabled(false);
        SpawnParticle(collision);
        PlaySwingSfx(*this, landSfx);
        SwingRound::Get().score += 1;
        Settle(kSettledDrag);
        auto* platform = other.GetComponentInParent<PlatformMover>();
        if (platform) StartRoutine(CreateNewPlatform(*platform));
    } else if (other.CompareTag("platformBody")) {
        SpawnParticle(collision);
        PlaySwingSfx(*this, hitSfx);
        Settle(0);
        engine::Log::Info("Game Over");
        EndRound();
    } else if (other.CompareTag("ground")) {
        SetColliderEnabled(false);
        FollowMarker(false);
        ropeStart_ = marker_;
        Ride(nullptr);
        SetBody(true, 1000);
        engine::Log::Info("Game Over");
        EndRound();
    }
}

// Takes a handle because the platform may be destroyed while the routine waits, so it is checked
// again before later uses.
engine::Routine PlayerManager::CreateNewPlatform(engine::Handle<PlatformMover> platform) {
    SwingRound& round = SwingRound::Get();
    if (auto* gem = scene().FindWithTag("gem")) {
        if (auto* mover = gem->GetComponent<ItemMover>()) {
            // The shared flag also halts the bob of gems that are not dropped.
            round.canDrop = true;
            mover->Drop();
        }
    }
    co_await engine::WaitForSeconds(0.35f);
    if (!platform.Get()) co_return;
    engine::Transform& landed = platform->transform();
    // Riding starts before the platform moves, so the offset is measured where the cat landed; the
    // kinematic body then keeps gravity out of the ride.
    Ride(&landed);
    SetColliderEnabled(false);
    SetBody(false, 0);
    const glm::vec3 from = landed.localPosition();
    // A quarter unit per step is half the platform's width at the default targetWidth, so the goal
    // puts its left side at x -1.55 whatever the modifier.
    const float width = static_cast<float>(platform->widthModifier) * 0.25f;
    const float goal = width - 1.55f;
    // The move takes at most about 0.48 seconds (1 / 2.1). A platform already at or left of the
    // goal is not moved.
    for (float t = 0; t < 1 && platform.Get() && landed.localPosition().x > goal;) {
        t += time().deltaTime() * 2.1f;
        landed.SetLocalPosition({glm::mix(from.x, goal, std::min(t, 1.0f)), 0.5f,
                                 glm::mix(from.z, -4.0f, std::min(t, 1.0f))});
        co_await engine::NextFrame();
    }
    round.platformGlobalShift = true;
    if (auto* controller = scene().FindObjectOfType<GameController>()) controller->ClonePlatform();
    // PlatformMover's Update does the scrolling and the loop below only waits for it. At modifier
    // 2 the platform goes from the goal of -1.05 to a rest of -2.0.
    const float rest = -1.5f - width;
    while (platform.Get() && landed.localPosition().x > rest) co_await engine::NextFrame();
    // Cleared before the check for a lost platform, since returning first would leave the
    // platforms scrolling.
    round.platformGlobalShift = false;
    if (!platform.Get()) co_return;
    glm::vec3 settled = landed.localPosition();
    // The last scroll step can carry the platform past its rest, so it is set exactly there.
    landed.SetLocalPosition({rest, settled.y, settled.z});
    // The ride has to end before the cat walks back, or Update would keep putting its x back on
    // the platform.
    Ride(nullptr);
    const float startX = transform().position().x;
    if (std::abs(startX - startPosition) > 0.2f) {
        engine::Log::Info("Position adjustment needed.");
        RunSprite(true);
        for (float t = 0; t < 1;) {
            t += time().deltaTime() * 3;
            glm::vec3 position = transform().position();
            position.x = EaseBetween(startX, startPosition, t);
            transform().SetPosition(position);
            co_await engine::NextFrame();
        }
    }
    RunSprite(false);
    co_await engine::WaitForSeconds(0.35f);
    // From here Update accepts a tap again, and without one the cat starts walking toward the
    // edge.
    round.isSwinging = round.swingBack = false;
    Ride(nullptr);
    ropeStart_ = Sprite();
    SetBody(false, kSettledDrag);
    TurnBody(0);
    FollowMarker(true);
    co_await engine::WaitForSeconds(0.15f);
    ShowRope(true);
    RunSprite(true);
}

// Takes away all speed but leaves the body dynamic, so the drag decides what follows: 100 after a
// landing all but holds the cat in place, 0 after hitting a side lets it drop.
void PlayerManager::Settle(float drag) {
    ropeStart_ = marker_;
    FollowMarker(false);
    Ride(nullptr);
    SetBody(true, drag);
    if (auto* body = Body()) {
        body->SetVelocity(glm::vec3(0));
        body->SetAngularVelocity(glm::vec3(0));
    }
}

void PlayerManager::EndRound() {
    SwingRound::Get().gameover = true;
    ShowRope(false);
}

void PlayerManager::SpawnParticle(const engine::Collision& collision) {
    if (collisionParticle.empty()) return;
    glm::vec3 point =
        collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    point.y += 1.2f;
    if (auto* particle = scene().Instantiate(collisionParticle, point, glm::quat(1, 0, 0, 0)))
        particle->name = "Particle";
}

void PlayerManager::SetBody(bool dynamic, float drag) {
    if (auto* body = Body()) {
        body->IsKinematic = !dynamic;
        body->UseGravity = dynamic;
        body->Drag = drag;
    }
}

void PlayerManager::SetColliderEnabled(bool enabled) {
    if (auto* collider = BodyCollider()) collider->SetEnabled(enabled);
}

void PlayerManager::RefreshRope() {
    auto* rope = line.Get();
    if (!rope) return;
    engine::GameObject* start = ropeStart_.Get();
    glm::vec3 from = start ? start->transform().position() : transform().position();
    from.z += kStandingDepthShift;
    // Without a hook both points coincide and the rope has no length.
    const glm::vec3 to = hook_.Get() ? hook_->transform().position() : from;
    rope->positions = {from, to};
}

void PlayerManager::ShowRope(bool shown) {
    if (auto* rope = line.Get()) rope->SetEnabled(shown);
}

void PlayerManager::FollowMarker(bool follow) {
    if (auto* follower = marker_.Get() ? marker_->GetComponent<FollowPlayer>() : nullptr)
        follower->canFollowPlayer = follow;
}

// Falls back to the cat's own object, so callers can use the result without a null check.
engine::Handle<engine::GameObject> PlayerManager::Sprite() const {
    return playerBody.Get() ? playerBody : engine::Handle<engine::GameObject>(gameObject());
}

void PlayerManager::RunSprite(bool running) {
    if (auto* atlas = Sprite()->GetComponent<AnimatedAtlas>()) atlas->running = running;
}

// Has no such fallback: without a playerBody the turn is skipped and the cat's own object is not
// rotated.
void PlayerManager::TurnBody(float yDegrees) {
    if (auto* sprite = playerBody.Get()) sprite->transform().SetLocalEulerAngles({0, yDegrees, 0});
}

engine::Rigidbody* PlayerManager::Body() const {
    return gameObject().GetComponent<engine::Rigidbody>();
}

// The collider is looked up on the sprite object, whereas Body looks on the cat's own object.
engine::Collider* PlayerManager::BodyCollider() const {
    return Sprite()->GetComponent<engine::Collider>();
}

}  // namespace game
