/*
 * Moves an object in straight lines from waypoint to waypoint at a steady speed. Each update turns
 * speed into a distance budget and spends it, possibly passing several waypoints in one frame.
 * next_ remembers the current goal between frames, and optional messages report arrivals and the
 * finish.
 */
#include "engine/motion/WaypointMover.h"

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

namespace engine {

void WaypointMover::Start() {
    if (playOnStart) Play();
}

void WaypointMover::Restart() {
    next_ = 0;
    finished_ = false;
    Play();
}

void WaypointMover::Update() {
    if (!playing_ || waypoints.empty()) return;
    // Distance left over at a waypoint carries on toward the next, so the timing stays exact.
    float budget = speed * time().deltaTime();
    glm::vec3 here = transform().position();
    // The guard limits a frame to one pass more than there are waypoints. Without it, empty
    // handles or waypoints at the same spot would use no budget and loop forever.
    for (size_t guard = 0; guard <= waypoints.size() && budget > 0 && playing_; ++guard) {
        const Transform* goal = waypoints[static_cast<size_t>(next_)].Get();
        if (!goal) {
            next_ = (next_ + 1) % static_cast<int>(waypoints.size());
            continue;
        }
        glm::vec3 target = goal->position();
        glm::vec3 offset = target - here;
        float distance = glm::length(offset);
        // At almost zero distance there is no direction to face, and the division would fail.
        if (faceDirection && distance > 1e-5f)
            transform().SetRotation(LookRotation(offset / distance));
        // A hair of slack: steps that sum to the distance in decimal arrive despite rounding.
        if (distance > budget + 1e-5f) {
            here += offset / distance * budget;
            break;
        }
        here = target;
        // With a budget of 5 and a waypoint 2 away, 3 remain for the next leg. The slack can leave
        // a slightly negative budget, which ends the loop.
        budget -= distance;
        int reached = next_;
        // Sent before next_ advances and before the new position is written, so a receiver still
        // reads the position from the start of the update.
        if (!reachedMessage.empty()) gameObject().SendMessage(reachedMessage, reached);
        if (next_ + 1 < static_cast<int>(waypoints.size())) {
            ++next_;
        } else if (loop) {
            next_ = 0;
        } else {
            // Clearing playing_ ends the loop, and the unused budget is dropped.
            playing_ = false;
            finished_ = true;
            if (!finishedMessage.empty()) gameObject().SendMessage(finishedMessage);
        }
    }
    transform().SetPosition(here);
}

void WaypointMover::Describe(TypeBuilder& builder) {
    builder.Field("waypoints", &WaypointMover::waypoints)
        .Field("speed", &WaypointMover::speed)
        .Field("loop", &WaypointMover::loop)
        .Field("faceDirection", &WaypointMover::faceDirection)
        .Field("playOnStart", &WaypointMover::playOnStart)
        .Field("reachedMessage", &WaypointMover::reachedMessage)
        .Field("finishedMessage", &WaypointMover::finishedMessage)
        .Operation("Play", &WaypointMover::Play)
        .Operation("Stop", &WaypointMover::Stop)
        .Operation("Restart", &WaypointMover::Restart);
}

}  // namespace engine
