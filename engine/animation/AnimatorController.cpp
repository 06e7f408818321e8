/*
 * Lists the fields of the controller's records under their scene data names. Each Members function
 * builds its table on the first call, which C++ guarantees happens once even across threads, and
 * returns the same reference afterwards. The quoted names are separate from the C++ identifiers,
 * so renaming a field leaves its data name unchanged.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const std::vector<RecordMember<AnimatorParameter>>& AnimatorParameter::Members() {
    static const std::vector<RecordMember<AnimatorParameter>> members = {
        Member("name", &AnimatorParameter::name),
        Member("type", &AnimatorParameter::type),
        Member("value", &AnimatorParameter::value),
    };
    return members;
}

const std::vector<RecordMember<AnimatorState>>& AnimatorState::Members() {
    static const std::vector<RecordMember<AnimatorState>> members = {
        Member("name", &AnimatorState::name),     Member("length", &AnimatorState::length),
        Member("speed", &AnimatorState::speed),   Member("loop", &AnimatorState::loop),
        Member("events", &AnimatorState::events),
    };
    return members;
}

// The threshold is listed for every mode, though If and IfNot do not read it.
const std::vector<RecordMember<AnimatorCondition>>& AnimatorCondition::Members() {
    static const std::vector<RecordMember<AnimatorCondition>> members = {
        Member("parameter", &AnimatorCondition::parameter),
        Member("mode", &AnimatorCondition::mode),
        Member("threshold", &AnimatorCondition::threshold),
    };
    return members;
}

const std::vector<RecordMember<AnimatorTransition>>& AnimatorTransition::Members() {
    static const std::vector<RecordMember<AnimatorTransition>> members = {
        Member("from", &AnimatorTransition::from),
        Member("to", &AnimatorTransition::to),
        Member("conditions", &AnimatorTransition::conditions),
        Member("hasExitTime", &AnimatorTransition::hasExitTime),
        Member("exitTime", &AnimatorTransition::exitTime),
        Member("duration", &AnimatorTransition::duration),
    };
    return members;
}

}  // namespace engine
