#pragma once

#include "engine/device/ScreenCapture.h"

namespace engine {

class DesktopWindow;

/// Captures the desktop window's last drawn frame, for the photo panel and the icon tool.
class WindowCapture : public ScreenCapture {
public:
    /// A capture of a window that outlives it.
    explicit WindowCapture(const DesktopWindow& window) : window_(window) {}
    /// The frame as it was last drawn (the back buffer keeps it until the next draw), top row
    /// first.
    CaptureResult Capture() override;

private:
    const DesktopWindow& window_;
};

}  // namespace engine
