#include "engine/animation/AnimationEvent.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::vector<RecordMember<AnimationEvent>>& AnimationEvent::Members() {
    static const std::vector<RecordMember<AnimationEvent>> members = {
        Member("time", &AnimationEvent::time),
        Member("operation", &AnimationEvent::operation),
        Member("argument", &AnimationEvent::argument),
    };
    return members;
}

void FireEvents(const std::vector<AnimationEvent>& events, double from, double to, float length,
                bool loop, GameObject& object) {
    if (events.empty() || to <= from) return;
    // A moment counts as passed when it lies in (from, to]; playback starting at 0 includes 0.
    const double start = from == 0 ? -kAnimationTimeEpsilon : from + kAnimationTimeEpsilon;
    const double end = to + kAnimationTimeEpsilon;
    auto timesPassed = [&](const AnimationEvent& event) {
        if (loop && length > 0) {
            double first = std::max(std::floor((start - event.time) / length) + 1, 0.0);
            double last = std::floor((end - event.time) / length);
            return static_cast<int>(std::max(0.0, last - first + 1));
        }
        return start < event.time && event.time <= end ? 1 : 0;
    };
    // Most frames pass no event; the list is copied only when one fires.
    if (std::none_of(events.begin(), events.end(),
                     [&](const AnimationEvent& event) { return timesPassed(event) > 0; }))
        return;
    std::vector<AnimationEvent> current = events;  // an event may change the animation
    for (const AnimationEvent& event : current)
        for (int i = 0, times = timesPassed(event); i < times; ++i)
            object.SendMessage(event.operation, event.argument);
}

}  // namespace engine
