#pragma once

#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

/// Walks its object over the scene's navigation mesh to a destination, every frame, speeding
/// up, braking to stop within the stopping distance and turning towards where it goes. Without
/// a navigation world it stays put.
class NavMeshAgent final : public Component {
public:
    static constexpr std::string_view TypeName = "NavMeshAgent";
    /// Top speed in metres per second.
    float Speed = 3.5f;
    /// How fast it gains and loses speed, in metres per second squared.
    float Acceleration = 8;
    /// How fast it turns, in degrees per second.
    float AngularSpeed = 120;
    /// How close to the end of its path it stops.
    float StoppingDistance = 0;

    /// Plans a path to a point; false when there is no mesh or no way there at all. A point
    /// that cannot be reached sends the agent to the nearest reachable point.
    bool SetDestination(glm::vec3 target);
    /// The point last asked for.
    glm::vec3 destination() const { return destination_; }
    /// Distance left along the path (0 without one).
    float remainingDistance() const;
    /// Whether the agent holds a path that reaches its destination.
    bool hasPath() const { return !corners_.empty() && status_ == NavMeshPathStatus::PathComplete; }
    /// How far the current path gets.
    NavMeshPathStatus pathStatus() const { return status_; }
    /// Whether the agent is held still.
    bool isStopped() const { return stopped_; }
    /// Holds the agent still, or lets it walk on.
    void SetStopped(bool stopped);
    /// Drops the current path.
    void ResetPath();
    /// Puts the agent on the mesh at the point nearest a position; false when none is near.
    bool Warp(glm::vec3 position);
    /// The agent's current velocity.
    glm::vec3 velocity() const { return velocity_; }

    void Update() override;

    /// Declares the agent fields.
    static void Describe(TypeBuilder& b) {
        b.Field("Speed", &NavMeshAgent::Speed)
            .Field("Acceleration", &NavMeshAgent::Acceleration)
            .Field("AngularSpeed", &NavMeshAgent::AngularSpeed)
            .Field("StoppingDistance", &NavMeshAgent::StoppingDistance)
            .Operation("Stop", &NavMeshAgent::Stop)
            .Operation("Resume", &NavMeshAgent::Resume);
    }

private:
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }
    void TurnTowards(glm::vec3 direction, float dt);

    glm::vec3 destination_{0};
    std::vector<glm::vec3> corners_;
    size_t next_ = 0;  // the corner walked towards
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    glm::vec3 velocity_{0};
    float speed_ = 0;
    bool stopped_ = false;
};

}  // namespace engine
