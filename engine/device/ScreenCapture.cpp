/*
 * Forwards a capture request to the installed service, or reports a problem when there is none.
 */
#include "engine/device/ScreenCapture.h"

#include "engine/core/Services.h"

namespace engine {

CaptureResult ScreenCapture::Screen(Services& services) {
    ScreenCapture* capture = services.Find<ScreenCapture>();
    if (!capture) return CaptureResult{std::nullopt, "no display"};
    return capture->Capture();
}

}  // namespace engine
