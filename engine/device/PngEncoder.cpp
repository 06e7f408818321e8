/*
 * Encodes an image to PNG bytes in memory, then writes those bytes to a file. An empty byte vector
 * is the encoder's only failure signal, which the file writer turns into an error message.
 */
#include "engine/device/PngEncoder.h"

#include <stb_image_write.h>

#include <fstream>

namespace engine {
namespace {

void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Appending lets the encoder deliver its output in one or several pieces.
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const PixelImage& image) {
    std::vector<uint8_t> out;
    if (!image.valid()) return out;
    if (!stbi_write_png_to_func(&Collect, &out, image.width, image.height, image.channels,
                                image.pixels.data(), image.width * image.channels))
        out.clear();
    return out;
}

bool WritePng(const PixelImage& image, const std::filesystem::path& file, std::string* error) {
    std::vector<uint8_t> png = EncodePng(image);
    if (png.empty()) {
        *error = "the image has no valid pixels to encode";
        return false;
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(png.data()),
                 static_cast<std::streamsize>(png.size()));
    // A failed open leaves the stream in a failed state, so this check after the write catches
    // that too.
    if (!stream) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
