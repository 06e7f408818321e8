/*
 * Shares through the SDL clipboard and the profile folder, and hands links to the system through
 * SDL. Both share methods copy their text first, and a picture is then written to its own file.
 * OpenUrl passes on only what IsWebLink accepts.
 */
#include "platform/share/DesktopShareSheet.h"

#include "engine/core/Log.h"
#include "engine/device/PngEncoder.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

void CopyToClipboard(const std::string& text) {
    // SDL returns 0 on success; otherwise the text goes to the log so it is not lost.
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::Infof("share: no clipboard ({}); the text was: {}", SDL_GetError(), text);
}

}  // namespace

void DesktopShareSheet::Share(const std::string& subject, const std::string& text) {
    CopyToClipboard(subject.empty() ? text : subject + "\n" + text);
    engine::Log::Info("share: the text is on the clipboard");
}

std::string DesktopShareSheet::ShareImage(const std::string& text,
                                          const engine::PixelImage& image) {
    // The text is copied before the profile check, so it is shared even when the picture is not
    // kept.
    CopyToClipboard(text);
    if (!profile_) return {};
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::filesystem::path folder = *profile_ / "shared";
    std::error_code error;
    // The error code overload keeps a failure here from throwing; the result of the write below
    // decides what is returned.
    std::filesystem::create_directories(folder, error);
    // The counter separates pictures shared within the same second, which would otherwise get the
    // same name.
    const std::filesystem::path file =
        folder / ("draventa-" + std::to_string(stamp) + "-" + std::to_string(++shared_) + ".png");
    std::string problem;
    if (!engine::WritePng(image, file, &problem)) {
        engine::Log::Warningf("share: the picture could not be kept: {}", problem);
        return {};
    }
    engine::Log::Infof("share: the picture is in {}, the text on the clipboard", file.string());
    return file.string();
}

bool DesktopShareSheet::IsWebLink(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    return web && std::none_of(url.begin(), url.end(), [](char c) {
               // The cast keeps bytes above 127 from comparing as negative, so only real control
               // characters and spaces fall under the first test.
               return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '`';
           });
}

void DesktopShareSheet::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        engine::Log::Warningf("links: '{}' is not a web page; not opened", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::Warningf("links: {} could not be opened: {}", url, SDL_GetError());
}

}  // namespace platform
