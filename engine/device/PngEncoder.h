#pragma once

#include "engine/device/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The PNG file of an image; empty when the image is not valid.
std::vector<uint8_t> EncodePng(const PixelImage& image);

/// Writes an image as a PNG file; false with the problem in error.
bool WritePng(const PixelImage& image, const std::filesystem::path& file, std::string* error);

}  // namespace engine
