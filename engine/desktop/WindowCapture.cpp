/*
 * Reads the window's pixels into a four-channel image, or returns a problem when either dimension
 * is not positive.
 */
#include "engine/desktop/WindowCapture.h"

#include "engine/desktop/DesktopWindow.h"

namespace engine {

CaptureResult WindowCapture::Capture() {
    glm::ivec2 size = window_.DrawableSize();
    if (size.x <= 0 || size.y <= 0) return {std::nullopt, "the window has no drawable area"};
    return {PixelImage{size.x, size.y, 4, window_.ReadPixels()}, ""};
}

}  // namespace engine
