#pragma once

#include <string>

namespace game {

/// The platform's share sheet and link opener.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Offers a text to share, with a subject.
    virtual void Share(const std::string& subject, const std::string& text) = 0;
    /// Opens a web or store page.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace game
