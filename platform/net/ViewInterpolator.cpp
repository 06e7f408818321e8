/*
 * Keeps a short run of timed poses and answers a query by finding the two states around the
 * delayed moment and blending them; the search and the division both rely on strictly increasing
 * times.
 */
#include "platform/net/ViewInterpolator.h"

#include <glm/geometric.hpp>

namespace platform::net {
namespace {

constexpr std::size_t kKeptStates = 16;

}  // namespace

void ViewInterpolator::Push(double serverTime, const Pose& pose) {
    // An equal time is dropped too, so neighbouring states never share a time and the division in
    // Sample never has a zero divisor.
    if (!states_.empty() && serverTime <= states_.back().time) return;
    states_.push_back(State{serverTime, pose});
    if (states_.size() > kKeptStates) states_.pop_front();
}

std::optional<ViewInterpolator::Pose> ViewInterpolator::Sample(double serverTime) const {
    if (states_.empty()) return std::nullopt;
    const double shown = serverTime - delay;
    if (shown <= states_.front().time) return states_.front().pose;
    for (std::size_t i = 1; i < states_.size(); ++i) {
        const State& to = states_[i];
        if (shown > to.time) continue;
        const State& from = states_[i - 1];
        if (glm::distance(from.pose.position, to.pose.position) > teleportDistance) return to.pose;
        // With states at 1.0 and 1.1 and the default delay, a query for 1.17 shows 1.05, so t is
        // 0.5.
        const auto t = static_cast<float>((shown - from.time) / (to.time - from.time));
        return Pose{glm::mix(from.pose.position, to.pose.position, t),
                    glm::slerp(from.pose.rotation, to.pose.rotation, t)};
    }
    // Past the newest state the last pose is held, not extrapolated.
    return states_.back().pose;
}

}  // namespace platform::net
