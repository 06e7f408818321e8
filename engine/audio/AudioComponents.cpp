/*
 * Puts the mixer and clip library into the runtime's services, then tries to attach a sound device
 * that pulls from that same mixer.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>();
}

void InstallAudio(Runtime& runtime, bool device, float volume) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->SetListenerVolume(volume);
    // Set before the device is tried, so with or without sound output AudioMixer::Of finds this
    // mixer, at this volume, instead of making its own.
    runtime.services().Set(mixer);
    runtime.services().Set(std::make_shared<AudioClipLibrary>(runtime.resources()));
    if (!device) return;
    std::string problem;
    std::shared_ptr<SdlAudioDevice> output = SdlAudioDevice::Open(mixer, &problem);
    if (output)
        runtime.services().Set(output);
    else
        Log::Warningf("No sound: the audio device could not be opened ({})", problem);
}

}  // namespace engine
