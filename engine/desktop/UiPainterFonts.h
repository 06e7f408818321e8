#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

struct ImFont;

namespace engine {

/// The interface's TrueType font: the first file found of a rounded face (Quicksand, then
/// Comfortaa), then DejaVu, then Dear ImGui's built-in font. It is rasterised at two sizes that
/// follow the window height, so text stays sharp from small windows to large screens.
class UiPainterFonts {
public:
    /// The font files tried, in order of preference.
    static std::vector<std::filesystem::path> DefaultCandidates();
    /// The first candidate that exists (empty: none does).
    static std::filesystem::path FindFont(std::span<const std::filesystem::path> candidates);

    /// Uses the first existing file of the candidates.
    explicit UiPainterFonts(std::vector<std::filesystem::path> candidates = DefaultCandidates());

    /// Rebuilds the glyphs when the pixel scale changed noticeably; call before a new UI frame.
    void Prepare(float pixelScale);
    /// The rasterised font best suited to draw text of a size in pixels.
    ImFont* FontFor(float pixels) const;
    /// The file in use (empty: the built-in font).
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    float builtScale_ = 0;
    ImFont* small_ = nullptr;
    ImFont* large_ = nullptr;
};

}  // namespace engine
