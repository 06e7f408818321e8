#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture of 24-bit RGB pixels, rows from the top.
struct Texture {
    /// Width in pixels.
    int width = 0;
    /// Height in pixels.
    int height = 0;
    /// Three bytes (red, green, blue) per pixel, row after row.
    std::vector<uint8_t> pixels;
    /// Whether the renderer makes smaller levels of it for distant surfaces.
    bool mipmaps = false;

    /// An opaque black picture of a size.
    static Texture Blank(int width, int height);
};

}  // namespace engine
