/*
 * Plans a path once in SetDestination, then walks along its corners a little in each Update
 * without asking the mesh again. The corner list and the index of the next corner are the shared
 * state: SetDestination fills them, Update advances the index, remainingDistance measures from it
 * and ResetPath empties them. An empty list means there is nothing to walk.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Corners closer than this count as reached.
constexpr float kReached = 1e-4f;

}  // namespace

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    destination_ = target;
    NavigationWorld* world = scene().FindSystem<NavigationWorld>();
    if (!world || !world->HasMesh()) return false;
    NavMeshPath path = world->CalculatePath(transform().position(), target);
    status_ = path.status;
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) {
        corners_.clear();
        return false;
    }
    corners_ = std::move(path.corners);
    // Corner 0 is the start of the path, so walking begins at corner 1 unless there is just one.
    // The speed is left alone, so an agent given a new destination on the way does not start again
    // from rest.
    next_ = corners_.size() > 1 ? 1 : 0;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    float total = 0;
    glm::vec3 from = transform().position();
    for (size_t i = next_; i < corners_.size(); ++i) {
        total += glm::distance(from, corners_[i]);
        from = corners_[i];
    }
    return total;
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        velocity_ = glm::vec3(0);
        speed_ = 0;
    }
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    status_ = NavMeshPathStatus::PathInvalid;
    velocity_ = glm::vec3(0);
    speed_ = 0;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavigationWorld* world = scene().FindSystem<NavigationWorld>();
    std::optional<glm::vec3> placed =
        world && world->HasMesh() ? world->SamplePosition(position, 2 * Speed + 1) : std::nullopt;
    if (!placed) return false;
    ResetPath();
    transform().SetPosition(*placed);
    return true;
}

void NavMeshAgent::Update() {
    float dt = time().deltaTime();
    // A frame without elapsed time is skipped because the velocity below is divided by dt.
    if (stopped_ || corners_.empty() || !(dt > 0)) return;
    float remaining = remainingDistance();
    float toStop = remaining - StoppingDistance;
    if (toStop <= kReached) {
        velocity_ = glm::vec3(0);
        speed_ = 0;
        return;
    }
    // Speed up towards the top speed, but never faster than lets the agent brake in time.
    float acceleration = std::max(Acceleration, 0.01f);
    // From v² = 2ad: with acceleration 8, the limit 0.25 m before the stop is sqrt(4) = 2 m/s; at
    // 1 m it is 4, so the default top speed of 3.5 rules there.
    float braking = std::sqrt(2 * acceleration * toStop);
    speed_ = std::min({speed_ + acceleration * dt, std::max(Speed, 0.0f), braking});
    float step = std::min(speed_ * dt, toStop);
    glm::vec3 start = transform().position();
    glm::vec3 position = start;
    while (step > 0 && next_ < corners_.size()) {
        glm::vec3 towards = corners_[next_] - position;
        float distance = glm::length(towards);
        // One step can pass several corners: with 0.5 to go and a corner 0.2 away, 0.3 is left for
        // the next.
        if (distance <= step + kReached) {
            position = corners_[next_++];
            step -= distance;
        } else {
            position += towards / distance * step;
            step = 0;
        }
    }
    // The index steps back to the last corner, so an agent moved away after arriving still
    // measures a distance to it and walks back.
    if (next_ >= corners_.size()) next_ = corners_.size() - 1;
    velocity_ = (position - start) / dt;
    transform().SetPosition(position);
    TurnTowards(position - start, dt);
}

void NavMeshAgent::TurnTowards(glm::vec3 direction, float dt) {
    direction.y = 0;
    if (glm::length(direction) < 1e-6f) return;
    glm::quat current = transform().rotation();
    // quatLookAt points -Z along its argument; the negation makes +Z face the way walked.
    glm::quat wanted = glm::quatLookAt(-glm::normalize(direction), glm::vec3(0, 1, 0));
    float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
    float turn = AngularSpeed * dt;
    transform().SetRotation(angle <= turn ? wanted : glm::slerp(current, wanted, turn / angle));
}

}  // namespace engine
