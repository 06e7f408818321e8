#pragma once

#include <string>

namespace engine {
struct PixelImage;
}

namespace platform {

/// The platform's share sheet and link opener.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Offers a text to share, with a subject.
    virtual void Share(const std::string& subject, const std::string& text) = 0;
    /// Offers a picture with a text; returns where the player finds it (empty when nowhere).
    virtual std::string ShareImage(const std::string& text, const engine::PixelImage& image) = 0;
    /// Opens a web or store page.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
