/*
 * Looks up the audio source once at start, then plays the clip only when both source and clip
 * exist.
 */
#include "game/frontend/ClickSound.h"

#include "engine/audio/AudioSource.h"

namespace game {

void ClickSound::Start() {
    source_ = gameObject().GetComponent<engine::AudioSource>();
}

void ClickSound::PlayButtonClick() {
    if (engine::AudioSource* source = source_.Get())
        if (!ButtonClickClip.empty()) source->PlayOneShot(ButtonClickClip);
}

}  // namespace game
