/*
 * Chooses a font file once, at construction, and keeps two rasterised sizes of it in ImGui's
 * atlas. Prepare must run before FontFor, which reads the small font unchecked. A rebuild replaces
 * both fonts, so callers should fetch the pointer anew each frame.
 */
#include "engine/desktop/UiPainterFonts.h"

#include "engine/core/Log.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cmath>

namespace engine {
namespace {

// Sizes the two rasterised fonts have at a pixel scale of 1.
constexpr float kSmallPixels = 22;
constexpr float kLargePixels = 56;

}  // namespace

std::vector<std::filesystem::path> UiPainterFonts::DefaultCandidates() {
    const std::filesystem::path root = "/usr/share/fonts/truetype";
    return {root / "quicksand/Quicksand-Bold.ttf", root / "comfortaa/Comfortaa-Bold.ttf",
            root / "dejavu/DejaVuSans-Bold.ttf", root / "dejavu/DejaVuSans.ttf"};
}

std::filesystem::path UiPainterFonts::FindFont(std::span<const std::filesystem::path> candidates) {
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    for (const std::filesystem::path& candidate : candidates)
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    return {};
}

UiPainterFonts::UiPainterFonts(std::vector<std::filesystem::path> candidates)
    : file_(FindFont(candidates)) {
    if (file_.empty())
        Log::Warning(
            "No TrueType font found (install fonts-quicksand or fonts-dejavu-core); "
            "the interface uses the built-in font");
}

void UiPainterFonts::Prepare(float pixelScale) {
    pixelScale = std::max(pixelScale, 0.25f);
    // Changes under 5% keep the glyphs, so small resizes cost nothing: built at 1, a scale of 1.04
    // is ignored and 1.06 rebuilds.
    if (builtScale_ > 0 && std::abs(pixelScale / builtScale_ - 1) < 0.05f) return;
    builtScale_ = pixelScale;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    // Clear has freed the fonts these pointed to.
    small_ = large_ = nullptr;
    if (!file_.empty()) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 2;
        small_ =
            atlas.AddFontFromFileTTF(file_.c_str(), std::round(kSmallPixels * pixelScale), &config);
        large_ =
            atlas.AddFontFromFileTTF(file_.c_str(), std::round(kLargePixels * pixelScale), &config);
    }
    if (!small_ || !large_) {
        // If either size fails, both fall back together, so neither pointer stays null.
        atlas.Clear();
        small_ = large_ = atlas.AddFontDefault();
    }
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

ImFont* UiPainterFonts::FontFor(float pixels) const {
    // At scale 1 the small font serves up to 26.4 pixels.
    return pixels <= small_->FontSize * 1.2f ? small_ : large_;
}

}  // namespace engine
