#pragma once

#include "game/frontend/DirectSceneButton.h"

namespace game {

/// The button that opens the Quorin scene ("Quorin").
class LoadQuorinButton : public DirectSceneButton {
public:
    static constexpr std::string_view TypeName = "LoadQuorinButton";

protected:
    std::string_view SceneName() const override { return "Quorin"; }
};

}  // namespace game
