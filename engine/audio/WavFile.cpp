/*
 * Converts between WAVE bytes and clips. Decoding lets SDL parse the file, then runs its samples
 * through an SDL audio stream to get mono floats at the file's own rate. Encoding writes the
 * header and 16-bit samples by hand. DecodeWav leaves the clip's name empty for the caller to
 * fill.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

// Writes the low byte first, as WAVE requires, whatever the machine's byte order: 0x12345678
// becomes 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The samples of a decoded buffer converted to float mono at the same rate.
std::optional<std::vector<float>> ToFloatMono(const SDL_AudioSpec& layout, const Uint8* data,
                                              Uint32 length, std::string* error) {
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(layout.format, layout.channels, layout.freq, AUDIO_F32SYS, 1,
                           layout.freq),
        &SDL_FreeAudioStream);
    // The flush tells the stream no more input is coming; without it, the end of the sound could
    // stay buffered.
    if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        *error = SDL_GetError();
        return std::nullopt;
    }
    std::vector<float> samples(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())) /
                               sizeof(float));
    int got = SDL_AudioStreamGet(stream.get(), samples.data(),
                                 static_cast<int>(samples.size() * sizeof(float)));
    if (got < 0) {
        *error = SDL_GetError();
        return std::nullopt;
    }
    samples.resize(static_cast<size_t>(got) / sizeof(float));
    // Float files can hold values beyond 1 or NaN. NaN needs its own test because clamp would let
    // it through.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return samples;
}

}  // namespace

std::optional<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error) {
    // A file cut short is a broken asset: refuse it rather than play what is left.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "strict");
    // SDL takes the size as an int, so a larger count must be refused before the cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        *error = "the file is too large";
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec layout{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close source itself, on failure as well, so it must not be closed
    // here.
    if (!source || !SDL_LoadWAV_RW(source, 1, &layout, &data, &length)) {
        *error = SDL_GetError();
        return std::nullopt;
    }
    // Frees SDL's buffer on both returns below; the samples have been copied out by then.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    auto samples = ToFloatMono(layout, data, length, error);
    if (!samples) return std::nullopt;
    AudioClip clip;
    clip.sampleRate = layout.freq;
    clip.samples = std::move(*samples);
    return clip;
}

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    std::vector<uint8_t> out;
    auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size of what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, plus the samples. A clip of 100 samples gives 236, in a file of 244
    // bytes.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second, then bytes per frame and bits per sample. All three follow from 16-bit
    // mono and must change together with the sample loop.
    Put32(out, static_cast<uint32_t>(clip.sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767, so -32768
    // is never written.
    for (float s : clip.samples)
        Put16(out, static_cast<uint16_t>(
                       static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return out;
}

}  // namespace engine
