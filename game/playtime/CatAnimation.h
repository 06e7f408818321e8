#pragma once

namespace game::CatAnimation {

/// The cat's walking pace parameter.
inline constexpr const char* kWalkRunSpeed = "walk_run_speed";
/// Back to standing.
inline constexpr const char* kIdleTrigger = "idle_trigger";
/// The jump at the screen after the entry walk.
inline constexpr const char* kJumpScreenTrigger = "jump_screen_trigger";
/// The pounce on the laser dot.
inline constexpr const char* kPunchTrigger = "punch_middle_trigger";

}  // namespace game::CatAnimation
