#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// The cat's purr and meow: one of them once, half a minute to a minute after the place starts,
/// and the purr whenever an interaction asks for it.
class CatSoundEffects : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatSoundEffects";
    /// The purr clip.
    std::string PurringSound;
    /// The meow clip.
    std::string MeowSound;

    /// Schedules the one noise of the visit.
    void Start() override;
    /// Plays the purr at full volume.
    void PlayCatNoiseOnce();
    /// Purrs or meows at random, cats only.
    void PlayRandomCatNoise();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("PurringSound", &CatSoundEffects::PurringSound)
            .Field("MeowSound", &CatSoundEffects::MeowSound)
            .Operation("PlayCatNoiseOnce", &CatSoundEffects::PlayCatNoiseOnce)
            .Operation("PlayRandomCatNoise", &CatSoundEffects::PlayRandomCatNoise);
    }

private:
    void Play(const std::string& clip);
};

}  // namespace game
