#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Services;

/// What the game knows of the device it runs on, and the quality settings it chose. Apps set it
/// per run (--memory-mb, --quality), so tests can play a small and a large device.
struct DeviceInfo {
    /// Names of the quality levels, lowest first.
    static constexpr std::array<std::string_view, 6> kQualityNames = {
        "Very Low", "Low", "Medium", "High", "Very High", "Ultra"};

    /// Memory of the device in megabytes.
    int memoryMb = 4096;
    /// Quality level, an index into kQualityNames.
    int qualityLevel = 3;
    /// Name of the graphics device.
    std::string graphicsDeviceName = "Draventa Renderer";
    /// Texture resolution cut: 0 full size, 1 half, 2 a quarter.
    int textureLimit = 0;
    /// Whether textures use anisotropic filtering.
    bool anisotropicFiltering = true;
    /// Whether lights may cast shadows.
    bool shadows = true;
    /// The lowest quality level with shadows.
    static constexpr int FirstShadowedQuality = 2;

    /// Applies a command-line option ("--memory-mb" with megabytes from 64 to 1048576,
    /// "--quality" with a level index or name); returns a problem naming the option, or empty.
    std::string SetOption(std::string_view option, std::string_view value);
    /// Chooses a quality level and the shadows it allows.
    void SetQualityLevel(int level) {
        qualityLevel = level;
        shadows = level >= FirstShadowedQuality;
    }
    /// The name of the current quality level.
    std::string_view qualityName() const;
    /// The device of a process (made with the defaults on first use).
    static DeviceInfo& Of(Services& services);
};

}  // namespace engine
