/*
 * Cuts a rectangle out of a captured frame and writes it as a PNG. Take runs capture, cut and
 * write in that order and stops at the first failure with its reason in error. Cut works on pixels
 * alone and needs no services.
 */
#include "game/frontend/PanelPhoto.h"

#include "engine/device/PngEncoder.h"
#include "engine/device/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {

std::optional<engine::PixelImage> PanelPhoto::Cut(const engine::PixelImage& screen,
                                                  glm::vec4 rect) {
    if (!screen.valid()) return std::nullopt;
    // Edges are rounded, not the size, so adjoining rectangles share a border without gap or
    // overlap. Clamping then clips: x -10 with width 50 on a 100-pixel-wide image gives left 0,
    // right 40.
    const int left = std::clamp(static_cast<int>(std::lround(rect.x)), 0, screen.width);
    const int right = std::clamp(static_cast<int>(std::lround(rect.x + rect.z)), 0, screen.width);
    const int bottom = std::clamp(static_cast<int>(std::lround(rect.y)), 0, screen.height);
    const int top = std::clamp(static_cast<int>(std::lround(rect.y + rect.w)), 0, screen.height);
    if (right <= left || top <= bottom) return std::nullopt;
    engine::PixelImage cut;
    cut.width = right - left;
    cut.height = top - bottom;
    cut.channels = screen.channels;
    cut.pixels.resize(static_cast<size_t>(cut.width) * cut.height * cut.channels);
    const size_t rowBytes = static_cast<size_t>(cut.width) * cut.channels;
    // Image rows run from the top; the rectangle's y from the bottom.
    const int firstRow = screen.height - top;
    for (int row = 0; row < cut.height; ++row) {
        // With width 100, firstRow 20, left 5 and 4 channels, the first row starts at byte (20 *
        // 100 + 5) * 4 = 8020.
        const size_t from =
            (static_cast<size_t>(firstRow + row) * screen.width + left) * screen.channels;
        std::memcpy(cut.pixels.data() + row * rowBytes, screen.pixels.data() + from, rowBytes);
    }
    return cut;
}

bool PanelPhoto::Take(engine::Services& services, glm::vec4 rect, const std::filesystem::path& file,
                      std::string& error) {
    engine::CaptureResult capture = engine::ScreenCapture::Screen(services);
    if (!capture.image) {
        error = capture.problem;
        return false;
    }
    // A zero or negative width or height selects the whole screen, and the given position is
    // dropped too.
    if (rect.z <= 0 || rect.w <= 0) rect = {0, 0, capture.image->width, capture.image->height};
    std::optional<engine::PixelImage> photo = Cut(*capture.image, rect);
    if (!photo) {
        error = "the photo's rectangle is off the screen";
        return false;
    }
    return engine::WritePng(*photo, file, &error);
}

}  // namespace game
