#pragma once

#include "engine/device/PixelImage.h"

#include <optional>
#include <string>

namespace engine {

class Services;

/// The result of a screen capture: the image, or why there is none.
struct CaptureResult {
    /// The captured screen, when there is one.
    std::optional<PixelImage> image;
    /// Why there is no image ("no display" in a headless run).
    std::string problem;
};

/// Reads the pixels on the screen; the desktop client installs one as a service.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    /// The screen as it was last drawn.
    virtual CaptureResult Capture() = 0;

    /// Captures the screen through the installed capture; without one (headless) the result is
    /// "no display", never a made-up picture.
    static CaptureResult Screen(Services& services);
};

}  // namespace engine
