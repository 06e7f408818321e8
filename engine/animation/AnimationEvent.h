#pragma once

#include "engine/core/Variant.h"
#include "engine/data/RecordCodec.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

/// Playback times this close to a moment count as having reached it, so that frame steps that
/// add up to a moment in decimal (50 frames of 0.02 s to 1 s) reach it despite float rounding.
constexpr double kAnimationTimeEpsilon = 1e-5;

/// A named operation called on the animated object when playback passes a time of a clip or
/// state.
struct AnimationEvent {
    /// Seconds from the start of the clip or state.
    float time = 0;
    /// The operation sent to the object's components.
    std::string operation;
    /// Its argument (optional).
    Variant argument;

    /// The members in scene data.
    static const std::vector<RecordMember<AnimationEvent>>& Members();
};

/// Sends the events whose time playback passed going from one time to a later one (in seconds
/// since the start; a looping clip passes each event once per cycle of the given length).
void FireEvents(const std::vector<AnimationEvent>& events, double from, double to, float length,
                bool loop, GameObject& object);

}  // namespace engine
