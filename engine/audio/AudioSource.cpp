/*
 * Plays one main clip and overlapping one-shots through the mixer while timing them itself. Update
 * advances its own clock, stops the voices whose time is up, and sends the current volume, pitch
 * and loop to the rest, so edited fields take effect on the next update. The mixer's positions are
 * never read back, which is why timing works even when nothing pulls sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

// Real frame steps that add up to a clip's length in decimal end it despite float rounding.
constexpr double kEndEpsilon = 1e-5;

}  // namespace

void AudioSource::OnEnable() {
    // The clip field is loaded on the first enable only. SetClip sets the flag too, so a clip
    // given before that is not loaded again.
    if (!loadedOnce_) {
        loadedOnce_ = true;
        if (!clip.empty()) loaded_ = Load(clip);
    }
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (voice_ == 0 && oneShots_.empty()) return;
    AudioMixer& mixer = Mixer();
    // Seconds of clip used up this frame, not seconds of real time: at pitch 2 a 0.016 s frame
    // uses 0.032 s. Unscaled time keeps sounds independent of the game's time scale.
    double step =
        static_cast<double>(Component::time().unscaledDeltaTime()) * std::max(pitch, 0.0f);
    if (voice_ != 0) {
        position_ += step;
        // A nonzero voice_ implies a loaded clip: Play refuses to start without one, and SetClip
        // stops the voice before replacing it.
        double length = loaded_->length();
        // A looping clip of zero length takes the ending branch instead, since fmod by 0 would
        // make the position NaN.
        if (loop && length > 0) {
            position_ = std::fmod(position_, length);
        } else if (position_ + kEndEpsilon >= length) {
            mixer.Stop(voice_);
            voice_ = 0;
        }
        if (voice_ != 0) mixer.Change(voice_, {Loudness(1), pitch, loop});
    }
    for (OneShot& shot : oneShots_) {
        shot.left -= static_cast<float>(step);
        if (shot.left <= kEndEpsilon)
            mixer.Stop(shot.voice);
        else
            mixer.Change(shot.voice, {Loudness(shot.volumeScale), pitch, false});
    }
    // Uses the same threshold as the loop above, so exactly the shots whose voices were stopped
    // are dropped.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.left <= kEndEpsilon; });
}

AudioMixer& AudioSource::Mixer() {
    // The scene's mixer lives as long as its services, longer than any of its sources.
    if (!mixer_) mixer_ = &AudioMixer::Of(context());
    return *mixer_;
}

void AudioSource::OnDisable() {
    Stop();
    AudioMixer& mixer = Mixer();
    // Stop ends only the main clip, so the one-shots need their own pass.
    for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::Play() {
    if (!loaded_) return;
    Stop();
    voice_ = Mixer().Start(loaded_, {Loudness(1), pitch, loop});
}

void AudioSource::PlayOneShot(std::string_view clipReference, float volumeScale) {
    auto shot = Load(clipReference);
    // An empty clip has nothing to play, so no voice or entry is made for it.
    if (!shot || shot->samples.empty()) return;
    int voice = Mixer().Start(shot, {Loudness(volumeScale), pitch, false});
    oneShots_.push_back(OneShot{voice, shot->length(), volumeScale});
}

void AudioSource::Stop() {
    if (voice_ != 0) Mixer().Stop(voice_);
    voice_ = 0;
    position_ = 0;
}

void AudioSource::SetClip(std::string reference) {
    Stop();
    // Load reads the reference before it is moved into clip below; the order matters.
    loaded_ = reference.empty() ? nullptr : Load(reference);
    loadedOnce_ = true;
    clip = std::move(reference);
}

std::shared_ptr<const AudioClip> AudioSource::Load(std::string_view reference) {
    std::string problem;
    auto found = AudioClipLibrary::Of(context()).Get(reference, &problem);
    if (!found) missing_.Warn(*this, "clip", problem);
    return found;
}

float AudioSource::Loudness(float scale) const {
    // Muting sends loudness 0 instead of stopping the voice, so unmuting resumes at the position
    // reached meanwhile.
    return mute ? 0 : volume * scale;
}

void AudioSource::Describe(TypeBuilder& builder) {
    builder.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", &AudioSource::PlayOneShotOperation);
}

}  // namespace engine
