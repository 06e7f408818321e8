#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <string>

namespace game {

/// The free-app programme's menu switch: it can fetch whether multiplayer is offered and, when
/// it is not, swap the menu's two mode buttons for a single play button. This edition does not
/// fetch it when the menu starts; scene data may call FetchMediationConfig.
class UndergroundConfig : public engine::Component {
public:
    static constexpr std::string_view TypeName = "UndergroundConfig";
    /// The folder of the switch files on the maker's server.
    static constexpr std::string_view ConfigFolder = "/apps/kavorly/config/";

    /// The version whose switch file is fetched.
    std::string VersionNumher;
    /// The menu's multiplayer button.
    engine::Handle<engine::GameObject> MultiplayerButton;
    /// The menu's single-player button.
    engine::Handle<engine::GameObject> SinglePlayerButton;
    /// The button that replaces both.
    engine::Handle<engine::GameObject> PlayButton;

    /// Fetches the switch file and applies it.
    void FetchMediationConfig();
    /// The path of the switch file of a version.
    static std::string ConfigPath(std::string_view version);
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("VersionNumher", &UndergroundConfig::VersionNumher)
            .Field("MultiplayerButton", &UndergroundConfig::MultiplayerButton)
            .Field("SinglePlayerButton", &UndergroundConfig::SinglePlayerButton)
            .Field("PlayButton", &UndergroundConfig::PlayButton)
            .Operation("FetchMediationConfig", &UndergroundConfig::FetchMediationConfig);
    }

private:
    engine::Routine Fetch();
    void Apply(const std::string& text);

    bool showMultiplayer_ = true;
};

}  // namespace game
