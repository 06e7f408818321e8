#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {

/// Moves its object from waypoint to waypoint at a steady speed, telling its object each time it
/// reaches one; at the last it stops or, looping, goes on to the first.
class WaypointMover : public Component {
public:
    static constexpr std::string_view TypeName = "WaypointMover";
    /// The waypoints in order.
    std::vector<Handle<Transform>> waypoints;
    /// Units per second.
    float speed = 2;
    /// Whether it goes round again after the last waypoint.
    bool loop = false;
    /// Whether the object turns to face where it goes.
    bool faceDirection = true;
    /// Whether it moves from the start.
    bool playOnStart = true;
    /// The message sent to the object with the reached waypoint's index (empty: none).
    std::string reachedMessage = "OnWaypointReached";
    /// The message sent to the object at the end of the path (empty: none).
    std::string finishedMessage = "OnPathFinished";

    /// Starts moving when set to.
    void Start() override;
    /// Moves toward the current waypoint.
    void Update() override;
    /// Moves on from where it is.
    void Play() { playing_ = true; }
    /// Stops where it is.
    void Stop() { playing_ = false; }
    /// Starts again toward the first waypoint.
    void Restart();
    /// Whether it is moving.
    bool isPlaying() const { return playing_; }
    /// The index of the waypoint it heads for.
    int currentIndex() const { return next_; }
    /// Whether it reached the end of a path that does not loop.
    bool finished() const { return finished_; }
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    bool playing_ = false;
    bool finished_ = false;
    int next_ = 0;
};

}  // namespace engine
