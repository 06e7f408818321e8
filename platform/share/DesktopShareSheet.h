#pragma once

#include "platform/share/ShareSheet.h"

#include <filesystem>
#include <optional>

namespace platform {

/// The desktop's share sheet: a shared text goes on the clipboard, a shared picture into the
/// profile folder's "shared" folder, and links open in the system's browser. Only http and
/// https links are opened, so a link from data can never start a program.
class DesktopShareSheet : public ShareSheet {
public:
    /// Shares into a profile folder (none: pictures are not kept).
    explicit DesktopShareSheet(std::optional<std::filesystem::path> profile)
        : profile_(std::move(profile)) {}
    /// Puts the subject and text on the clipboard.
    void Share(const std::string& subject, const std::string& text) override;
    /// Writes the picture as a PNG, puts the text on the clipboard; the file's path.
    std::string ShareImage(const std::string& text, const engine::PixelImage& image) override;
    /// Opens an http or https page.
    void OpenUrl(const std::string& url) override;
    /// Whether a link is one the sheet opens.
    static bool IsWebLink(const std::string& url);

private:
    std::optional<std::filesystem::path> profile_;
    int shared_ = 0;
};

}  // namespace platform
