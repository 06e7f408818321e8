#pragma once

#include "platform/remote/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class WebClient;
class WebRequest;

/// Remote switches from remote-settings.json in the profile folder, replaced by the same file
/// from the maker's server once it arrives. Only boolean members count; a missing, unreadable
/// or malformed file leaves the defaults.
class FileRemoteSettings : public RemoteSettings {
public:
    /// The path of the file on the maker's server.
    static constexpr std::string_view RemotePath = "/remote-settings.json";

    /// Reads the profile folder's file (when a folder is given) and asks the server (when a
    /// client is given).
    FileRemoteSettings(const std::optional<std::filesystem::path>& folder, WebClient* web);
    /// The switch of a name, or the default.
    bool GetBool(std::string_view name, bool defaultValue) override;

private:
    void Read(const std::string& text, const std::string& source);

    nlohmann::json values_ = nlohmann::json::object();
    std::shared_ptr<WebRequest> fetch_;
};

}  // namespace platform
