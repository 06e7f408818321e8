#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Reads a RIFF WAVE file in any encoding SDL's loader knows (8-, 16-, 24- and 32-bit integer,
/// 32-bit float, ADPCM, A-law, mu-law), mixing its channels to mono; nullopt with SDL's reason in
/// error when it is malformed, cut short or of another format.
std::optional<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error);

/// Writes a clip as a 16-bit mono WAVE file.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
