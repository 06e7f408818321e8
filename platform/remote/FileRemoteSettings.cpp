/*
 * Holds one JSON object of switches, filled first from the profile folder and later from the
 * server. The request starts in the constructor, but its answer is taken in only by a GetBool call
 * that finds it finished, so values can change between two calls.
 */
#include "platform/remote/FileRemoteSettings.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "platform/web/WebClient.h"

namespace platform {

FileRemoteSettings::FileRemoteSettings(const std::optional<std::filesystem::path>& folder,
                                       WebClient* web) {
    if (folder) {
        const std::filesystem::path file = *folder / "remote-settings.json";
        if (std::optional<std::string> text = engine::Resources::ReadFile(file))
            Read(*text, file.string());
    }
    if (web) fetch_ = web->Get(RemotePath);
}

bool FileRemoteSettings::GetBool(std::string_view name, bool defaultValue) {
    if (fetch_ && fetch_->done()) {
        if (fetch_->error().empty()) Read(fetch_->text(), std::string(RemotePath));
        // Dropping the request makes the answer count once; a failed one leaves the earlier values
        // in place.
        fetch_.reset();
    }
    auto it = values_.find(name);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : defaultValue;
}

void FileRemoteSettings::Read(const std::string& text, const std::string& source) {
    std::string problem;
    std::optional<nlohmann::json> document = engine::Resources::ParseJson(text, source, &problem);
    if (!document || !document->is_object()) {
        engine::Log::Warning(problem.empty() ? source + ": remote settings are not an object"
                                             : problem);
        return;
    }
    // The new document replaces the old one whole, so a switch missing from it falls back to the
    // caller's default.
    values_ = std::move(*document);
}

}  // namespace platform
