/*
 * Schedules one noise at start and plays clips through the AudioSource on the same object, staying
 * silent without a source or a clip name.
 */
#include "game/pet/CatSoundEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "game/core/Game.h"

namespace game {

void CatSoundEffects::Start() {
    Invoke("PlayRandomCatNoise", static_cast<float>(context().random.Range(30, 60)));
}

void CatSoundEffects::PlayCatNoiseOnce() {
    Play(PurringSound);
}

void CatSoundEffects::PlayRandomCatNoise() {
    // Tested when the noise falls due, not when scheduled; PlayCatNoiseOnce has no such test.
    if (Game::CurrentPetType() != Game::PetType::Cat) return;
    Play(context().random.Value() > 0.5f ? PurringSound : MeowSound);
}

void CatSoundEffects::Play(const std::string& clip) {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (source && !clip.empty()) source->PlayOneShot(clip, 1);
}

}  // namespace game
