/*
 * Turns playback time into track values. WrapTime folds the running playback seconds into the
 * clip's span, which Length supplies, and Sample reads one track at a clip time. The Members
 * tables pair each field with its scene data name; each is built on its first call and then
 * shared.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0);
    // Times before the first key hold its value, so the loop below can rely on time being later
    // than key i - 1.
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            // Keys at 1 s and 3 s sampled at 1.5 s mix a quarter of the way. Angles mix as plain
            // numbers: 350 and 10 degrees meet at 180.
            return span > 0 ? glm::mix(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

float AnimationClip::Length() const {
    // A set length wins even when keys lie beyond it.
    if (length > 0) return length;
    float last = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    return last;
}

float AnimationClip::WrapTime(double playbackTime) const {
    double span = Length();
    // An empty span would make fmod return NaN.
    if (span <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Loop:
            return static_cast<float>(std::fmod(playbackTime, span));
        case WrapMode::PingPong: {
            double phase = std::fmod(playbackTime, 2 * span);
            // With a span of 2 s, playback at 3 s gives phase 3 and maps to 1 s on the way back.
            return static_cast<float>(phase <= span ? phase : 2 * span - phase);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::min(playbackTime, span));
}

const std::vector<RecordMember<Keyframe>>& Keyframe::Members() {
    static const std::vector<RecordMember<Keyframe>> members = {
        Member("time", &Keyframe::time),
        Member("value", &Keyframe::value),
    };
    return members;
}

const std::vector<RecordMember<AnimationTrack>>& AnimationTrack::Members() {
    static const std::vector<RecordMember<AnimationTrack>> members = {
        Member("path", &AnimationTrack::path),
        Member("property", &AnimationTrack::property),
        Member("keys", &AnimationTrack::keys),
    };
    return members;
}

const std::vector<RecordMember<AnimationClip>>& AnimationClip::Members() {
    static const std::vector<RecordMember<AnimationClip>> members = {
        Member("name", &AnimationClip::name),         Member("length", &AnimationClip::length),
        Member("wrapMode", &AnimationClip::wrapMode), Member("tracks", &AnimationClip::tracks),
        Member("events", &AnimationClip::events),
    };
    return members;
}

}  // namespace engine
