#pragma once

namespace game {

/// Ends the application (the back key of the start menu).
class AppQuit {
public:
    virtual ~AppQuit() = default;
    /// Asks the application to end after this frame.
    virtual void Quit() = 0;
};

}  // namespace game
