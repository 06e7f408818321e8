#pragma once

namespace engine {
class AudioMixer;
class Time;
}  // namespace engine

/// Pauses the game while its window is in the background: game time stops (time scale 0) and
/// the sound goes quiet, and both come back as they were when the window returns. A time scale
/// or volume that the game changed in the meantime is left as the game set it.
class FocusPause {
public:
    /// Follows the window's focus; call once a frame.
    void Update(bool focused, engine::Time& time, engine::AudioMixer& mixer);
    /// Whether the game is paused for the focus now.
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    float timeScale_ = 1;
    float volume_ = 1;
};
