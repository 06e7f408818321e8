#pragma once

#include <string>
#include <vector>

namespace engine {

/// A sound: mono samples in [-1, 1] at a sample rate.
struct AudioClip {
    /// The reference the clip was loaded by.
    std::string name;
    /// Samples per second.
    int sampleRate = 44100;
    /// The samples.
    std::vector<float> samples;

    /// Seconds of sound.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0;
    }
};

}  // namespace engine
