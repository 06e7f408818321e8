#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingNames.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

/// Plays sound clips from its object: one main clip (played, looped, stopped) and any number of
/// one-shot sounds on top. It keeps its own timing in real seconds, so a headless run knows
/// exactly when a sound ends.
class AudioSource : public Component {
public:
    static constexpr std::string_view TypeName = "AudioSource";
    /// Reference of the main clip ("tone:440:0.5", "silence:1", or a .wav resource path).
    std::string clip;
    /// Loudness from 0 to 1.
    float volume = 1;
    /// Playback rate (also shortens or lengthens the sound).
    float pitch = 1;
    /// Whether the main clip starts again at its end.
    bool loop = false;
    /// Whether the main clip starts when the object is enabled.
    bool playOnAwake = true;
    /// Whether the source is silenced (it still keeps time).
    bool mute = false;

    /// Starts the main clip when set to.
    void OnEnable() override;
    /// Advances the sounds and ends the finished ones.
    void Update() override;
    /// Stops every sound.
    void OnDisable() override;

    /// Plays the main clip from its start.
    void Play();
    /// Plays a clip once on top of whatever plays, at a share of the volume.
    void PlayOneShot(std::string_view clipReference, float volumeScale = 1);
    /// Stops the main clip.
    void Stop();
    /// Whether the main clip is playing.
    bool isPlaying() const { return voice_ != 0; }
    /// Number of one-shot sounds still playing.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    /// Seconds played of the main clip.
    float playbackTime() const { return static_cast<float>(position_); }
    /// Seconds of the main clip (0 when none is loaded).
    float clipLength() const { return loaded_ ? loaded_->length() : 0; }
    /// Replaces the main clip (stopping it); a missing one is reported and leaves none.
    void SetClip(std::string reference);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    struct OneShot {
        int voice = 0;
        float left = 0;
        float volumeScale = 1;
    };

    std::shared_ptr<const AudioClip> Load(std::string_view reference);
    AudioMixer& Mixer();
    float Loudness(float scale) const;
    void PlayOneShotOperation(std::string reference) { PlayOneShot(reference); }

    AudioMixer* mixer_ = nullptr;  // found at first use
    std::shared_ptr<const AudioClip> loaded_;
    bool loadedOnce_ = false;
    int voice_ = 0;
    double position_ = 0;
    std::vector<OneShot> oneShots_;
    MissingNames missing_;
};

}  // namespace engine
