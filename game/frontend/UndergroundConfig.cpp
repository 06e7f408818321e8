/*
 * Fetches a small JSON switch file in a routine and applies its one boolean to the menu buttons.
 * FetchMediationConfig starts Fetch, which waits frame by frame for the web request and passes the
 * text to Apply. When the service, the request or the content fails, the buttons stay as they
 * were.
 */
#include "game/frontend/UndergroundConfig.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/Resources.h"
#include "game/core/SetActive.h"
#include "platform/web/WebClient.h"

#include <fmt/format.h>

namespace game {
std::string UndergroundConfig::ConfigPath(std::string_view version) {
    // A version of "7" gives "/apps/kavorly/config/kavorly_underground_config_7.json".
    return fmt::format("{}kavorly_underground_config_{}.json", ConfigFolder, version);
}

void UndergroundConfig::FetchMediationConfig() {
    StartRoutine(Fetch());
}

engine::Routine UndergroundConfig::Fetch() {
    auto* web = context().services.Find<platform::WebClient>();
    if (!web) co_return;
    const std::string path = ConfigPath(VersionNumher);
    engine::Log::Info("AdMediation fetching config : " + path);
    std::shared_ptr<platform::WebRequest> request = web->Get(path);
    while (!request->done()) co_await engine::NextFrame();
    if (!request->error().empty()) {
        engine::Log::Info("FetchMediationConfig failed " + request->error());
        co_return;
    }
    Apply(request->text());
}

void UndergroundConfig::Apply(const std::string& text) {
    std::string problem;
    std::optional<nlohmann::json> document =
        engine::Resources::ParseJson(text, ConfigPath(VersionNumher), &problem);
    // Points into document, so it must not be used after document is gone.
    const nlohmann::json* flag = nullptr;
    if (document && document->is_object())
        if (auto it = document->find("underground_multiplayer"); it != document->end()) flag = &*it;
    // A missing key and a value of another type, such as "false" in quotes or 0, both end here.
    if (!flag || !flag->is_boolean()) {
        engine::Log::Info("FetchMediationConfig failed " +
                          (problem.empty() ? "no boolean \"underground_multiplayer\"" : problem));
        return;
    }
    showMultiplayer_ = flag->get<bool>();
    // Only false touches the buttons; a later true does not bring the mode buttons back.
    if (!showMultiplayer_) {
        SetActive(MultiplayerButton, false);
        SetActive(SinglePlayerButton, false);
        SetActive(PlayButton, true);
    }
    engine::Log::Info("FetchMediationConfig complete");
}

}  // namespace game
