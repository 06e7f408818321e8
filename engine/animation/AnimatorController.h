#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/RecordCodec.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

/// Kinds of animator parameter.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::array<std::string_view, 4> names = {"Float", "Int", "Bool", "Trigger"};
};

/// How a transition condition compares its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::array<std::string_view, 6> names = {"If",   "IfNot",  "Greater",
                                                              "Less", "Equals", "NotEqual"};
};

/// A named parameter of an animator and its starting value.
struct AnimatorParameter {
    /// The parameter's name.
    std::string name;
    /// Its kind.
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// Starting value (a bool or trigger is set when not 0).
    float value = 0;

    /// The members in scene data.
    static const std::vector<RecordMember<AnimatorParameter>>& Members();
};

/// A state of an animator: a clip-like span of time that plays while the state is current.
struct AnimatorState {
    /// The state's name.
    std::string name;
    /// Seconds of one play-through.
    float length = 1;
    /// Playback speed.
    float speed = 1;
    /// Whether it plays again from the start when it ends.
    bool loop = true;
    /// Operations called at moments of the state.
    std::vector<AnimationEvent> events;

    /// The members in scene data.
    static const std::vector<RecordMember<AnimatorState>>& Members();
};

/// One test of a transition on a parameter.
struct AnimatorCondition {
    /// The parameter tested.
    std::string parameter;
    /// The comparison (If/IfNot for bools and triggers).
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    /// The number compared with.
    float threshold = 0;

    /// The members in scene data.
    static const std::vector<RecordMember<AnimatorCondition>>& Members();
};

/// A move from one state (or any state) to another when all its conditions hold and, if it has
/// one, the exit time has passed.
struct AnimatorTransition {
    /// The state it leaves ("Any" or empty: any state but the destination).
    std::string from;
    /// The state it enters.
    std::string to;
    /// Tests that must all pass.
    std::vector<AnimatorCondition> conditions;
    /// Whether it waits for the exit time.
    bool hasExitTime = false;
    /// Normalized time of the source state at which it may leave.
    float exitTime = 1;
    /// Seconds of the cross-fade.
    float duration = 0.1f;

    /// Whether it may leave from any state.
    bool fromAny() const { return from.empty() || from == "Any"; }
    /// The members in scene data.
    static const std::vector<RecordMember<AnimatorTransition>>& Members();
};

}  // namespace engine
