/*
 * Fills in the seat ride's hooks: the path moves while the waypoint mover is enabled, and audio
 * runs from mounting to return.
 */
#include "game/interactions/ride/PathSplineInteraction.h"

#include "engine/motion/WaypointMover.h"

namespace game {

void PathSplineInteraction::SetPathMoving(bool moving) {
    if (auto* mover = gameObject().GetComponent<engine::WaypointMover>()) mover->SetEnabled(moving);
}

void PathSplineInteraction::Mounted(engine::GameObject&) {
    StartAudio();
}

void PathSplineInteraction::Returned(engine::GameObject&) {
    EndAudio();
}

}  // namespace game
