#pragma once

#include "engine/device/PixelImage.h"

#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace engine {
class Services;
}

namespace game {

/// Photos of what the screen shows: the device's capture of the last drawn frame, cut to a
/// rectangle and written as a PNG file through the device encoder.
class PanelPhoto {
public:
    /// The part of an image inside a screen rectangle (x, y, width, height; origin at the
    /// bottom left), clipped to the image; nullopt when nothing of it is on the image.
    static std::optional<engine::PixelImage> Cut(const engine::PixelImage& screen, glm::vec4 rect);
    /// Captures the screen, cuts it to the rectangle (the whole screen when its size is 0) and
    /// writes it to a file; false with the problem in error.
    static bool Take(engine::Services& services, glm::vec4 rect, const std::filesystem::path& file,
                     std::string& error);
};

}  // namespace game
