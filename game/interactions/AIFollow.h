#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A chasing animal: while following is on it runs after the pet, turning toward it, and stops
/// with its found sound once close.
class AIFollow : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AIFollow";
    /// Horizontal distance at which it stops.
    float DistanceClose = 5;
    /// Running speed, units per second.
    float MoveSpeed = 20;
    /// Turning rate.
    float FotationSpeed = 5;
    /// Whether it follows (set by its chase area).
    bool FollowEnabled = false;
    /// Sound played once close (empty: none).
    std::string FoundAudio;
    /// Whether the sound loops.
    bool LoopAudio = true;
    /// Volume of the sound.
    float AudioVolume = 0.3f;

    /// Takes the object tagged "Player" as its target.
    void Start() override;
    /// Runs, stops or rests.
    void Update() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void SetRunning(int running);
    void PlayFound();
    void StopSound();

    engine::Handle<engine::Transform> target_;
    engine::Handle<engine::AudioSource> audioSource_;
};

}  // namespace game
