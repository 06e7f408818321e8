#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The on-screen controls of a multiplayer scene: the joystick "Move_Turn_Joystick" and the
/// buttons "JumpButton" and "PunchButton" of the scene's canvas.
struct MultiplayerControls {
    /// Shows or hides the three controls (those the scene lacks are skipped).
    static void SetVisible(engine::Scene& scene, bool visible);
};

}  // namespace game
