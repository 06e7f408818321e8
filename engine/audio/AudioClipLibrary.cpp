/*
 * Turns a reference string into a shared, read-only clip. Get answers from its map when it can;
 * otherwise it either synthesises the samples or locates, reads and decodes a file, then stores
 * the result under the full reference. Only successes are stored, so a failed reference is tried
 * again at the next request. The map has no lock, so calls to one library must not overlap.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/WavFile.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/Resources.h"

#include <glm/gtc/constants.hpp>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int kGeneratedRate = 22050;
constexpr float kLongestGenerated = 60;

// The whole text must be a number: "440Hz" stops before the end and fails, as does empty text. The
// finite check is needed because from_chars also accepts "inf" and "nan".
bool ParseNumber(std::string_view text, float& out) {
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
    return problem == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

// On failure the problem is written straight through error, so callers must pass a real string.
std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view reference,
                                                       std::string* error) {
    if (auto known = clips_.find(reference); known != clips_.end()) return known->second;
    std::shared_ptr<const AudioClip> clip;
    if (reference.starts_with("tone:") || reference.starts_with("silence:")) {
        clip = Generate(reference, error);
    } else {
        auto file = resources_.Locate(reference);
        auto text = file ? Resources::ReadFile(*file) : std::nullopt;
        if (!text) {
            *error = "no sound file '" + std::string(reference) + "'";
            return nullptr;
        }
        std::string problem;
        auto decoded = DecodeWav(std::vector<uint8_t>(text->begin(), text->end()), &problem);
        if (!decoded) {
            *error = std::string(reference) + ": " + problem;
            return nullptr;
        }
        decoded->name = std::string(reference);
        clip = std::make_shared<AudioClip>(std::move(*decoded));
    }
    if (clip) clips_.emplace(std::string(reference), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Generate(std::string_view reference,
                                                            std::string* error) const {
    bool tone = reference.starts_with("tone:");
    // For "tone:440:0.5" this leaves "440:0.5", which the next colon splits into 440 Hz and 0.5
    // seconds; for "silence:1" it leaves just "1".
    std::string_view rest = reference.substr(reference.find(':') + 1);
    float frequency = 0, seconds = 0;
    size_t colon = rest.find(':');
    bool parsed = tone ? colon != std::string_view::npos &&
                             ParseNumber(rest.substr(0, colon), frequency) &&
                             ParseNumber(rest.substr(colon + 1), seconds)
                       : ParseNumber(rest, seconds);
    // Silence never sets frequency, so it stays 0 and the sine below yields zero for each sample.
    if (!parsed || seconds <= 0 || seconds > kLongestGenerated || frequency < 0) {
        *error = "bad generated clip '" + std::string(reference) +
                 "' (use tone:HZ:SECONDS or silence:SECONDS, at most 60 seconds)";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(reference);
    clip->sampleRate = kGeneratedRate;
    // Half a second gives 11025 samples. A duration under half a sample rounds to an empty clip,
    // which is still returned as a success.
    clip->samples.resize(static_cast<size_t>(std::lround(seconds * kGeneratedRate)));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = 0.5f * std::sin(glm::two_pi<float>() * frequency *
                                           static_cast<float>(i) / kGeneratedRate);
    return clip;
}

AudioClipLibrary& AudioClipLibrary::Of(SceneContext& context) {
    return context.services.GetOrCreate<AudioClipLibrary>(context.resources);
}

}  // namespace engine
