#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

/// The sound card: pulls the mixer's output from the audio thread while it is open.
class SdlAudioDevice {
public:
    /// Opens the default output for a mixer; nullptr with the problem in error when it fails.
    static std::unique_ptr<SdlAudioDevice> Open(std::shared_ptr<AudioMixer> mixer,
                                                std::string* error);
    /// Closes the output.
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

private:
    SdlAudioDevice(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}
    static void Pull(void* self, unsigned char* stream, int bytes);

    std::shared_ptr<AudioMixer> mixer_;
    unsigned device_ = 0;
    int sampleRate_ = 0;
};

}  // namespace engine
