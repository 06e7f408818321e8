#pragma once

#include "game/services/AppQuit.h"

/// The game's request to end the application, which the program's frame loop reads.
class QuitRequest : public game::AppQuit {
public:
    /// Notes the request; the loop ends after the frame.
    void Quit() override { requested_ = true; }
    /// Whether the game asked to end.
    bool requested() const { return requested_; }

private:
    bool requested_ = false;
};
