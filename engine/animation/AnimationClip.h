#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/RecordCodec.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {

/// Which part of a transform a track animates.
enum class AnimatedProperty { Position, Rotation, Scale };

template <>
struct EnumNames<AnimatedProperty> {
    static constexpr std::array<std::string_view, 3> names = {"Position", "Rotation", "Scale"};
};

/// What a clip does at its end.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
    static constexpr std::array<std::string_view, 4> names = {"Once", "Loop", "PingPong",
                                                              "ClampForever"};
};

/// A value of a track at a moment.
struct Keyframe {
    /// Seconds from the clip's start.
    float time = 0;
    /// Local position, local Euler degrees or local scale.
    glm::vec3 value{0, 0, 0};

    /// The members in scene data.
    static const std::vector<RecordMember<Keyframe>>& Members();
};

/// The keyframes of one property of one object under the animated one.
struct AnimationTrack {
    /// Path of the object from the animated one ("" for itself).
    std::string path;
    /// The property animated.
    AnimatedProperty property = AnimatedProperty::Position;
    /// Keyframes in time order.
    std::vector<Keyframe> keys;

    /// The value at a time, interpolated linearly between keys and held beyond them.
    glm::vec3 Sample(float time) const;
    /// The members in scene data.
    static const std::vector<RecordMember<AnimationTrack>>& Members();
};

/// A named clip: keyframed transforms and events over a length of time.
struct AnimationClip {
    /// The clip's name.
    std::string name;
    /// Seconds of the clip (0: the time of its last key).
    float length = 0;
    /// What happens at the end.
    WrapMode wrapMode = WrapMode::Once;
    /// The animated properties.
    std::vector<AnimationTrack> tracks;
    /// Operations called at moments of the clip.
    std::vector<AnimationEvent> events;

    /// The clip's length in seconds.
    float Length() const;
    /// The time within the clip that playback time maps to under the wrap mode.
    float WrapTime(double playbackTime) const;
    /// The members in scene data.
    static const std::vector<RecordMember<AnimationClip>>& Members();
};

}  // namespace engine
