/*
 * Moves an object along a Catmull-Rom curve by advancing progress_ each frame and evaluating the
 * curve there. Points() supplies the route afresh on each playing update, so moved points take
 * effect at once. The mode decides what happens when progress_ passes an end, and direction_ holds
 * the sense of travel. Finishing in Once mode tells the subscribed listeners.
 */
#include "engine/motion/SplineAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/motion/CatmullRom.h"

#include <cmath>

namespace engine {
namespace {

// Frame steps that add up to the duration in decimal finish the path despite float rounding.
constexpr float kEndEpsilon = 1e-5f;

}  // namespace

void SplineAnimator::Start() {
    if (playOnStart) Play();
}

// Resetting direction_ matters after PingPong, which may have left it at -1. Play alone keeps
// progress_, so after a finished Once run it would complete again on the next update.
void SplineAnimator::Restart() {
    progress_ = 0;
    direction_ = 1;
    Play();
}

void SplineAnimator::Update() {
    if (!playing_) return;
    std::vector<glm::vec3> route = Points();
    if (route.empty()) return;
    // The floor on duration prevents division by zero; a duration of 0 is treated as a
    // millisecond.
    progress_ += direction_ * time().deltaTime() / std::max(duration, 1e-3f);
    bool completed = false;
    bool atEnd = direction_ > 0 ? progress_ >= 1 - kEndEpsilon : progress_ <= kEndEpsilon;
    if (atEnd) {
        switch (mode) {
            case PathMode::Once:
                progress_ = direction_ > 0 ? 1.0f : 0.0f;
                playing_ = false;
                completed = true;
                break;
            case PathMode::Loop:
                // Overshoot carries into the next lap, 1.02 becoming 0.02. The max covers an end
                // accepted slightly early, where the difference is negative.
                progress_ = std::max(progress_ - 1, 0.0f);
                break;
            case PathMode::PingPong:
                // Overshoot is reflected back onto the path: 1.1 becomes 0.9 going forward, and
                // -0.1 becomes 0.1 going back.
                progress_ = Clamp01(direction_ > 0 ? 2 - progress_ : -progress_);
                direction_ = -direction_;
                break;
        }
    }
    bool closed = mode == PathMode::Loop;
    glm::vec3 here = CatmullRomPoint(route, progress_, closed);
    if (lookForward) {
        // The heading comes from two samples around the current position; clamping makes it
        // one-sided at the ends.
        float behind = std::max(progress_ - 1e-3f, 0.0f), ahead = std::min(progress_ + 1e-3f, 1.0f);
        glm::vec3 heading =
            (CatmullRomPoint(route, ahead, closed) - CatmullRomPoint(route, behind, closed)) *
            direction_;
        // Samples that coincide give no heading, so the previous rotation stays.
        if (glm::length(heading) > 1e-6f) transform().SetRotation(LookRotation(heading));
    }
    transform().SetPosition(here);
    // Told last, when the object is in its final place and playing_ is false, so a listener may
    // call Restart.
    if (completed) AnnounceCompleted();
}

int SplineAnimator::SubscribeCompleted(std::function<void()> listener) {
    // Numbering starts at 1, so 0 is not issued as a subscription.
    completedListeners_.emplace_back(++lastSubscription_, std::move(listener));
    return lastSubscription_;
}

void SplineAnimator::UnsubscribeCompleted(int subscription) {
    std::erase_if(completedListeners_,
                  [subscription](const auto& entry) { return entry.first == subscription; });
}

void SplineAnimator::AnnounceCompleted() {
    // A copy, so that listeners may unsubscribe or subscribe while being told.
    const auto listeners = completedListeners_;
    for (const auto& [subscription, listener] : listeners) listener();
}

std::vector<glm::vec3> SplineAnimator::Points() const {
    const Transform* holder = path.Get();
    if (!holder) return points;
    std::vector<glm::vec3> fromChildren;
    for (const Transform* child : holder->children()) fromChildren.push_back(child->position());
    // A path object without children gives an empty route; points is not used as a fallback.
    return fromChildren;
}

void SplineAnimator::Describe(TypeBuilder& builder) {
    builder.Field("points", &SplineAnimator::points)
        .Field("path", &SplineAnimator::path)
        .Field("duration", &SplineAnimator::duration)
        .Field("mode", &SplineAnimator::mode)
        .Field("lookForward", &SplineAnimator::lookForward)
        .Field("playOnStart", &SplineAnimator::playOnStart)
        .Operation("Play", &SplineAnimator::Play)
        .Operation("Stop", &SplineAnimator::Stop)
        .Operation("Restart", &SplineAnimator::Restart);
}

}  // namespace engine
