#pragma once

#include "game/frontend/DirectSceneButton.h"

namespace game {

/// The button that opens the swinging mini-game ("CatSwingMenu").
class LoadRopaloMiniGame : public DirectSceneButton {
public:
    static constexpr std::string_view TypeName = "LoadRopaloMiniGame";

protected:
    std::string_view SceneName() const override { return "CatSwingMenu"; }
};

}  // namespace game
