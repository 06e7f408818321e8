#pragma once

#include "game/frontend/DirectSceneButton.h"

namespace game {

/// The button that opens the jumping mini-game ("DogJumpGame").
class LoadHoplithButton : public DirectSceneButton {
public:
    static constexpr std::string_view TypeName = "LoadHoplithButton";

protected:
    std::string_view SceneName() const override { return "DogJumpGame"; }
};

}  // namespace game
