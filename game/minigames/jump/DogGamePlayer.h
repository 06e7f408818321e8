#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class GameManager;

/// The dog of the jumping mini-game: frozen until the run starts, then every tap pushes it up;
/// it tilts with its vertical speed and ends the run when anything enters its trigger volume.
class DogGamePlayer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DogGamePlayer";
    /// Above this height a tap only stops the rise.
    static constexpr float Ceiling = 8;
    /// Upward force of a tap.
    static constexpr float JumpForce = 500;

    /// The run's manager (given by the manager at the intro).
    engine::Handle<GameManager> gameManager;
    /// Distance travelled, which the background layers follow.
    float pos = 0;
    /// Travel speed, -1 to 1.
    float speed = 0;
    /// Which way the speed grows: -1, 0 or 1.
    int direction = 0;
    /// Sound of a hit.
    std::string hitClip = "sounds/Bump1.wav";
    /// Sound of a tap.
    std::string jumpClip = "sounds/Swish.wav";
    /// Sound of the end of a run.
    std::string deathClip = "sounds/Squeak.wav";
    /// Sound of a pillar passed.
    std::string goodClip = "sounds/Coin.wav";

    /// Gives each sound its own source and freezes the body until the run starts.
    void Start() override;
    /// Moves along, and tilts with the vertical speed.
    void Update() override;
    /// Anything entering the trigger volume ends the run.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// A tap: the rise restarts from rest, without a push above the ceiling.
    void OnJump();
    /// Speeds up to the right.
    void OnRight() { direction = 1; }
    /// Speeds up to the left.
    void OnLeft() { direction = -1; }
    /// Stops travelling.
    void OnStop();
    /// Nothing to attack in this game.
    void OnAttack() {}
    /// Makes the body dynamic and jumps: the run begins.
    void StartPlayer();
    /// Changes the speed by a step, within -1 to 1.
    void AddSpeed(float delta);
    /// Sets the speed.
    void SetSpeed(float value) { speed = value; }
    /// Plays the sound of a pillar passed.
    void PlayGoodSound();
    /// Freezes the body where it is.
    void Freeze();

    /// Declares the fields and the messages a button can send.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Rigidbody2D* body() const;
    void Play(engine::Handle<engine::AudioSource>& source);
    engine::Handle<engine::AudioSource> AddSource(const std::string& clip);

    engine::Handle<engine::AudioSource> hitSource_;
    engine::Handle<engine::AudioSource> jumpSource_;
    engine::Handle<engine::AudioSource> deathSource_;
    engine::Handle<engine::AudioSource> goodSource_;
};

}  // namespace game
