/*
 * Turns command-line text into device settings and finds or creates the one record that a service
 * container holds. An option is checked in full before anything is stored, so a rejected value
 * leaves the settings as they were. Quality changes go through SetQualityLevel, which keeps the
 * shadow switch in step with the level.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/core/Services.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>

namespace engine {
namespace {

constexpr int kSmallestMemory = 64;
constexpr int kLargestMemory = 1048576;

bool ParseInt(std::string_view text, int& out) {
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Requiring the parse to reach the end rejects trailing text: "512x" fails although 512 was
    // read.
    return problem == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string DeviceInfo::SetOption(std::string_view option, std::string_view value) {
    int number = 0;
    if (option == "--memory-mb") {
        if (!ParseInt(value, number) || number < kSmallestMemory || number > kLargestMemory)
            return fmt::format("--memory-mb: expected megabytes from {} to {}, got '{}'",
                               kSmallestMemory, kLargestMemory, value);
        memoryMb = number;
        return {};
    }
    if (option == "--quality") {
        // Names are tried before numbers and must match exactly, so "High" and "3" both choose
        // level 3.
        for (size_t i = 0; i < kQualityNames.size(); ++i) {
            if (kQualityNames[i] == value) {
                SetQualityLevel(static_cast<int>(i));
                return {};
            }
        }
        if (!ParseInt(value, number) || number < 0 ||
            number >= static_cast<int>(kQualityNames.size()))
            return fmt::format("--quality: expected a level from 0 to {} or its name, got '{}'",
                               kQualityNames.size() - 1, value);
        SetQualityLevel(number);
        return {};
    }
    return fmt::format("unknown device option '{}'", option);
}

std::string_view DeviceInfo::qualityName() const {
    // The level is a public field that can hold an index outside the table, so it is checked
    // before the lookup.
    bool known = qualityLevel >= 0 && qualityLevel < static_cast<int>(kQualityNames.size());
    return known ? kQualityNames[static_cast<size_t>(qualityLevel)] : "Custom";
}

DeviceInfo& DeviceInfo::Of(Services& services) {
    if (DeviceInfo* device = services.Find<DeviceInfo>()) return *device;
    auto device = std::make_shared<DeviceInfo>();
    services.Set(device);
    return *device;
}

}  // namespace engine
