#include "common/FocusPause.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

void FocusPause::Update(bool focused, engine::Time& time, engine::AudioMixer& mixer) {
    // Only a change of focus (in the background while running, or back while paused) acts.
    if (focused != paused_) return;
    if (!focused) {
        paused_ = true;
        timeScale_ = time.timeScale();
        volume_ = mixer.listenerVolume();
        time.SetTimeScale(0);
        mixer.SetListenerVolume(0);
        return;
    }
    paused_ = false;
    if (time.timeScale() == 0) time.SetTimeScale(timeScale_);
    if (mixer.listenerVolume() == 0) mixer.SetListenerVolume(volume_);
}
