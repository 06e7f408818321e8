/*
 * Checks a picture's size against its byte count, then hands it to stb_image_write.
 */
#include "engine/desktop/Screenshot.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, std::string& problem) {
    // Multiplying as size_t keeps large sizes from overflowing int; 2 by 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        problem = file.string() + ": no image to write";
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        problem = file.string() + ": the PNG could not be written";
        return false;
    }
    return true;
}

}  // namespace engine
