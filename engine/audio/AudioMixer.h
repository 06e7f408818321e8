#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <mutex>

namespace engine {

struct SceneContext;

/// The sounds playing in the process, mixed into one mono stream. Sources start, change and
/// stop voices from the game; an audio device pulls mixed samples from its own thread. Without
/// a device nothing pulls and the mixer stays silent, while the sources keep their own timing.
class AudioMixer {
public:
    /// How one voice plays.
    struct VoiceSettings {
        /// Loudness from 0 to 1.
        float volume = 1;
        /// Playback rate (1 normal, 2 an octave up and twice as fast).
        float pitch = 1;
        /// Whether it starts again at its end.
        bool loop = false;
    };

    /// Starts a voice; returns its id.
    int Start(std::shared_ptr<const AudioClip> clip, VoiceSettings settings);
    /// Changes a playing voice.
    void Change(int voice, VoiceSettings settings);
    /// Stops a voice (an unknown or finished one is ignored).
    void Stop(int voice);
    /// Number of voices still playing in the mix.
    int voiceCount() const;
    /// Loudness of everything (the game's sound switch), from 0 to 1.
    void SetListenerVolume(float volume);
    /// The loudness of everything.
    float listenerVolume() const;
    /// Mixes the next frames at a sample rate into out, ending voices that run out.
    void Render(float* out, int frames, int sampleRate);

    /// The mixer of a scene's process (a silent one is made on first use).
    static AudioMixer& Of(SceneContext& context);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0;  // in clip samples
    };

    mutable std::mutex mutex_;
    std::map<int, Voice> voices_;
    int nextId_ = 1;
    float listenerVolume_ = 1;
};

}  // namespace engine
