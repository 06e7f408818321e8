#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

uint32_t Read32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

float SampleAt(const uint8_t* p, int format, int bits) {
    if (format == 3) {
        float value = 0;
        std::memcpy(&value, p, 4);
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    if (bits == 8) return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<int16_t>(Read16(p))) / 32768.0f;
}

}  // namespace

std::optional<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        *error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    int format = 0, channels = 0, bits = 0;
    AudioClip clip;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        size_t size = Read32(chunk + 4);
        if (size > bytes.size() - at - 8) {
            *error = fmt::format("chunk at byte {} runs past the end of the file", at);
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            clip.sampleRate = static_cast<int>(Read32(chunk + 12));
            bits = Read16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            bool supported =
                (format == 1 && (bits == 8 || bits == 16)) || (format == 3 && bits == 32);
            if (!haveFormat || !supported || channels < 1 || clip.sampleRate <= 0) {
                *error = fmt::format("unsupported sample format {} with {} bits", format, bits);
                return std::nullopt;
            }
            size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
            size_t frames = size / frameBytes;
            clip.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += SampleAt(chunk + 8 + f * frameBytes + static_cast<size_t>(c * bits / 8),
                                    format, bits);
                clip.samples[f] = sum / static_cast<float>(channels);
            }
            return clip;
        }
        at += 8 + size + (size & 1);
    }
    *error = "no sound data in the file";
    return std::nullopt;
}

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    std::vector<uint8_t> out;
    auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<uint32_t>(clip.sampleRate));
    Put32(out, static_cast<uint32_t>(clip.sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float s : clip.samples)
        Put16(out, static_cast<uint16_t>(
                       static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return out;
}

}  // namespace engine
