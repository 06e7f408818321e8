#pragma once

#include "platform/share/ShareSheet.h"

#include <utility>
#include <vector>

namespace platform {

/// A share sheet that shows nothing and remembers every share and opened link, for tests.
class RecordingShareSheet : public ShareSheet {
public:
    /// (subject, text) of every share, in order.
    std::vector<std::pair<std::string, std::string>> shares;
    /// Every opened link, in order.
    std::vector<std::string> openedUrls;

    /// Records the share.
    void Share(const std::string& subject, const std::string& text) override {
        shares.emplace_back(subject, text);
    }
    /// Records the text of the share; the picture goes nowhere.
    std::string ShareImage(const std::string& text, const engine::PixelImage&) override {
        shares.emplace_back("image", text);
        return {};
    }
    /// Records the link.
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace platform
