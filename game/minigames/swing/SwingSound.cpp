/*
 * Plays short effects through the AudioSource on the calling component's object; a request made
 * while that source is busy is dropped, not queued.
 */
#include "game/minigames/swing/SwingSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <string>

namespace game {

void PlaySwingSfx(const engine::Component& owner, std::string_view clip) {
    auto* source = owner.gameObject().GetComponent<engine::AudioSource>();
    if (!source || clip.empty() || source->isPlaying()) return;
    source->SetClip(std::string(clip));
    source->Play();
}

}  // namespace game
