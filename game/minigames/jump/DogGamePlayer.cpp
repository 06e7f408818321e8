/*
 * Drives the dog through its 2D body and a separate travel distance. Start freezes the body,
 * StartPlayer releases it with a first jump, and later jumps reset the fall before pushing up.
 * Update advances the distance, which moves no transform here, and derives the tilt from height
 * and vertical speed. A trigger contact reports the end of the run to the manager, which must have
 * been assigned for that to happen.
 */
#include "game/minigames/jump/DogGamePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/jump/GameManager.h"
#include "game/minigames/jump/GlobalVarManager.h"

#include <algorithm>

namespace game {
namespace {

// Below this height the dog noses down steeply.
constexpr float kLowHeight = -2;
// The nose-down tilt near the ground, in degrees.
constexpr float kLowTilt = -60;
// Degrees of tilt per unit of vertical speed.
constexpr float kTiltPerSpeed = 2;
// How fast the travel speed follows the direction each frame.
constexpr float kSpeedStep = 0.01f;
// The name of the obstacles' colliders; anything else (ground, ceiling) freezes the dog.
constexpr std::string_view kPillarName = "pillar";

}  // namespace

void DogGamePlayer::Describe(engine::TypeBuilder& b) {
    b.Field("gameManager", &DogGamePlayer::gameManager)
        .Field("hitClip", &DogGamePlayer::hitClip)
        .Field("jumpClip", &DogGamePlayer::jumpClip)
        .Field("deathClip", &DogGamePlayer::deathClip)
        .Field("goodClip", &DogGamePlayer::goodClip)
        .Operation("OnJump", &DogGamePlayer::OnJump)
        .Operation("OnRight", &DogGamePlayer::OnRight)
        .Operation("OnLeft", &DogGamePlayer::OnLeft)
        .Operation("OnStop", &DogGamePlayer::OnStop)
        .Operation("OnAttack", &DogGamePlayer::OnAttack)
        .Operation("StartPlayer", &DogGamePlayer::StartPlayer)
        .Operation("PlayGoodSound", &DogGamePlayer::PlayGoodSound);
}

void DogGamePlayer::Start() {
    hitSource_ = AddSource(hitClip);
    jumpSource_ = AddSource(jumpClip);
    deathSource_ = AddSource(deathClip);
    goodSource_ = AddSource(goodClip);
    // While the body is kinematic gravity does not act on it, so the dog hovers during the intro.
    Freeze();
}

engine::Handle<engine::AudioSource> DogGamePlayer::AddSource(const std::string& clip) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.playOnAwake = false;
    return source;
}

void DogGamePlayer::Play(engine::Handle<engine::AudioSource>& source) {
    engine::AudioSource* playing = source.Get();
    if (!playing) return;
    const GlobalVarManager* keeper = scene().FindObjectOfType<GlobalVarManager>();
    // The mute setting is read at every play, so a change applies from the next sound on; with no
    // keeper in the scene the sound is audible.
    playing->mute = keeper && keeper->GetMuteValue();
    playing->Play();
}

void DogGamePlayer::Update() {
    // From rest it takes about 100 frames at 0.01 each to reach the full speed of 1, where
    // AddSpeed clamps it.
    if (direction != 0) AddSpeed(static_cast<float>(direction) * kSpeedStep);
    pos += speed * time().deltaTime();
    const engine::Rigidbody2D* rigidbody = body();
    const float rise = rigidbody ? rigidbody->velocity().y : 0;
    // Rising at 5 tilts the dog up 10 degrees and falling at 10 tilts it down 20, but below a
    // height of -2 the tilt is a fixed -60 whatever the speed.
    const float tilt = transform().position().y < kLowHeight ? kLowTilt : kTiltPerSpeed * rise;
    transform().SetEulerAngles({0, 0, tilt});
}

void DogGamePlayer::OnJump() {
    Play(jumpSource_);
    engine::Rigidbody2D* rigidbody = body();
    if (!rigidbody) return;
    // Clearing the fall first makes each push lift the dog equally, however fast it was dropping.
    // It comes before the ceiling test so that a tap above 8 still halts the rise.
    rigidbody->SetVelocity({0, 0});
    if (transform().position().y > Ceiling) return;
    rigidbody->AddForce({0, JumpForce});
}

void DogGamePlayer::OnStop() {
    speed = 0;
    direction = 0;
}

void DogGamePlayer::StartPlayer() {
    // The body has to be dynamic before OnJump, because a kinematic one would ignore the push.
    if (engine::Rigidbody2D* rigidbody = body()) rigidbody->BodyType = engine::RigidbodyType2D::Dynamic;
    OnJump();
}

void DogGamePlayer::AddSpeed(float delta) {
    speed = std::clamp(speed + delta, -1.0f, 1.0f);
}

void DogGamePlayer::PlayGoodSound() {
    Play(goodSource_);
}

void DogGamePlayer::Freeze() {
    engine::Rigidbody2D* rigidbody = body();
    if (!rigidbody) return;
    rigidbody->BodyType = engine::RigidbodyType2D::Kinematic;
    rigidbody->SetVelocity({0, 0});
}

void DogGamePlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    GameManager* manager = gameManager.Get();
    const bool pillar = other.gameObject().name == kPillarName;
    // Hitting a pillar leaves travel and body untouched, so the dog can go on falling; any other
    // contact stops both.
    if (!pillar) OnStop();
    // The end of the run is reported once. A dog that hits a pillar and then lands is still frozen
    // by the landing, but without a second round of sounds and effects.
    if (manager && !manager->isGameOver) {
        Play(hitSource_);
        Play(deathSource_);
        manager->ShakeCam();
        manager->DamageEffect();
        manager->StopGame();
    }
    if (!pillar) Freeze();
}

engine::Rigidbody2D* DogGamePlayer::body() const {
    return gameObject().GetComponent<engine::Rigidbody2D>();
}

}  // namespace game
