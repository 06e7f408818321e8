/*
 * Keeps the playing voices in a map by id and adds them into one mono buffer on demand. Callers
 * start, change and stop voices while Render, which may run on another thread, advances each
 * position and erases voices that run out. One mutex guards the voices, the id counter and the
 * listener volume.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

int AudioMixer::Start(std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
    std::lock_guard lock(mutex_);
    // Ids count up from 1, which leaves 0 free for AudioSource to mean "no voice".
    int id = nextId_++;
    voices_.emplace(id, Voice{std::move(clip), settings, 0});
    return id;
}

void AudioMixer::Change(int voice, VoiceSettings settings) {
    std::lock_guard lock(mutex_);
    // Render may already have erased a voice that ran out, so an unknown id is normal here and
    // ignored.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void AudioMixer::Stop(int voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::SetListenerVolume(float volume) {
    std::lock_guard lock(mutex_);
    listenerVolume_ = Clamp01(volume);
}

float AudioMixer::listenerVolume() const {
    std::lock_guard lock(mutex_);
    return listenerVolume_;
}

void AudioMixer::Render(float* out, int frames, int sampleRate) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const auto& samples = voice.clip->samples;
        double count = static_cast<double>(samples.size());
        // Clip samples to advance per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz
        // output steps by 0.5, so alternate frames fall halfway between two samples. A negative
        // pitch counts as 0 and holds the position.
        double step = std::max(0.0f, voice.settings.pitch) * voice.clip->sampleRate / sampleRate;
        float gain = voice.settings.volume * listenerVolume_;
        // An empty clip ends at once, before the loop could index its missing first sample.
        bool ended = samples.empty();
        for (int f = 0; f < frames && !ended; ++f) {
            auto index = static_cast<size_t>(voice.position);
            double share = voice.position - static_cast<double>(index);
            float a = samples[index];
            float b = index + 1 < samples.size() ? samples[index + 1] : a;
            out[f] += gain * static_cast<float>(a + (b - a) * share);
            voice.position += step;
            if (voice.position >= count) {
                // The remainder keeps the overshoot, so a loop does not drift: position 100.5 in a
                // clip of 100 samples continues at 0.5.
                if (voice.settings.loop)
                    voice.position = std::fmod(voice.position, count);
                else
                    ended = true;
            }
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
    // Clamped only after all voices are added: two at 0.8 sum to 1.6 and come out as 1.
    for (int f = 0; f < frames; ++f) out[f] = std::clamp(out[f], -1.0f, 1.0f);
}

AudioMixer& AudioMixer::Of(SceneContext& context) {
    if (AudioMixer* mixer = context.services.Find<AudioMixer>()) return *mixer;
    auto mixer = std::make_shared<AudioMixer>();
    context.services.Set(mixer);
    return *mixer;
}

}  // namespace engine
