#pragma once

#include "game/frontend/Quit.h"

namespace game {

/// A place's back key: Escape saves the settings and ends the application, as the start menu's.
class QuitOnEscapeOrBack : public Quit {
public:
    static constexpr std::string_view TypeName = "QuitOnEscapeOrBack";
};

}  // namespace game
