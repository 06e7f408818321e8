#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, 8 bits per channel, 3 (RGB) or 4 (RGBA) channels.
struct PixelImage {
    /// Width in pixels.
    int width = 0;
    /// Height in pixels.
    int height = 0;
    /// Channels per pixel.
    int channels = 3;
    /// width x height x channels bytes.
    std::vector<uint8_t> pixels;

    /// Whether the sizes and the pixel data agree.
    bool valid() const {
        return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                    static_cast<std::size_t>(channels);
    }
};

}  // namespace engine
