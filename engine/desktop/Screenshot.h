#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Writes RGBA rows (from the top) as a PNG file; false with a problem naming the file.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, std::string& problem);

}  // namespace engine
