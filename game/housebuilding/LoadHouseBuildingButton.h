#pragma once

#include "game/frontend/DirectSceneButton.h"

namespace game {

/// The menu button that opens the house-furnishing scene ("BuildHouse").
class LoadHouseBuildingButton : public DirectSceneButton {
public:
    static constexpr std::string_view TypeName = "LoadHouseBuildingButton";

protected:
    std::string_view SceneName() const override { return "BuildHouse"; }
};

}  // namespace game
