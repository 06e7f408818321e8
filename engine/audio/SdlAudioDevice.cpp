/*
 * Connects a mixer to the default SDL output. Open starts the device, after which SDL calls Pull
 * on its audio thread whenever it needs samples, and Pull has the mixer fill the buffer.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::shared_ptr<AudioMixer> mixer,
                                                     std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    // Built before the device is opened because its address is handed to SDL as the callback's
    // userdata.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(std::move(mixer)));
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->device_ == 0) {
        *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device opens paused, so the rate is in place before unpausing lets Pull run; Render
    // divides by it.
    device->sampleRate_ = obtained.freq;
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing ends the callbacks before the mixer pointer is released.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // With one channel a frame is one float: 4096 bytes are 1024 frames.
    device->mixer_->Render(reinterpret_cast<float*>(stream),
                           bytes / static_cast<int>(sizeof(float)), device->sampleRate_);
}

}  // namespace engine
