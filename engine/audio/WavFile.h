#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Reads a RIFF WAVE file of 8- or 16-bit integer or 32-bit float PCM, mixing its channels to
/// mono; nullopt with the problem in error when it is malformed or of another format.
std::optional<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error);

/// Writes a clip as a 16-bit mono WAVE file.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
