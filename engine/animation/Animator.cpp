/*
 * Runs a state machine over named parameters. Awake resolves the names in the transitions to
 * indices and pointers, and Enter makes a state current. Each Update then advances the state's
 * clock, fires its events and lets TakeFirst look for a transition that Holds accepts. Setters go
 * through Parameter, whose write count tells Update when transitions without an exit time need
 * testing again. Awake has to run before the setters and Update have any effect.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::Awake() {
    // Filled before the routes, which keep pointers to these values; map nodes stay put when
    // others are added. For a repeated name the last entry wins.
    for (const AnimatorParameter& p : parameters) values_[p.name] = Value{p.type, p.value};
    routes_.clear();
    anyStateRoutes_ = {};
    stateRoutes_.assign(states.size(), {});
    for (const AnimatorTransition& t : transitions) {
        // Every transition gets a route, even one with unknown names, so that an index means the
        // same in both vectors.
        const size_t index = routes_.size();
        Route& route = routes_.emplace_back();
        route.to = StateIndex(t.to);
        // A transition from any state keeps kAnyState (-2), distinct from the -1 of an unknown
        // name, which joins no list and so is never tried.
        if (!t.fromAny()) route.from = StateIndex(t.from);
        RouteList* from = route.from == Route::kAnyState ? &anyStateRoutes_
                                    : route.from >= 0
                                        ? &stateRoutes_[static_cast<size_t>(route.from)]
                                        : nullptr;
        if (from) from->all.push_back(index);
        if (from && t.hasExitTime) from->timed.push_back(index);
        for (const AnimatorCondition& c : t.conditions) {
            auto found = values_.find(c.parameter);
            // The nullptr keeps values aligned with the conditions by index, and Holds rejects the
            // transition because of it.
            route.values.push_back(found == values_.end() ? nullptr : &found->second);
            if (!route.values.back()) missing_.Warn(*this, "parameter", c.parameter);
        }
    }
    int first = defaultState.empty() ? 0 : StateIndex(defaultState);
    // An unknown default state falls back to the first one.
    if (!states.empty()) Enter(first < 0 ? 0 : first, 0, 0);
}

void Animator::Update() {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return;
    const AnimatorState& state = states[static_cast<size_t>(current_)];
    float dt = time().deltaTime();
    // Fades run on frame time, unaffected by either playback speed.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
    // The time before the step is needed twice: for the events passed and for exit times crossed
    // in this frame.
    double before = seconds_;
    seconds_ += static_cast<double>(dt) * speed * state.speed;
    FireEvents(state.events, before, seconds_, state.length, state.loop, gameObject());
    // Clamped after the events have seen the full step. A looping state is left to grow, since its
    // whole play-throughs are counted from this number.
    if (state.length > 0 && !state.loop) seconds_ = std::min(seconds_, double{state.length});
    // Only the transitions that can leave the current state are tried: those from any state
    // first, then those from this one, each in their order.
    const bool settled = settledState_ == current_ && settledWrites_ == parameterWrites_;
    bool taken = TakeFirst(anyStateRoutes_, true, before, settled);
    if (!taken && static_cast<size_t>(current_) < stateRoutes_.size())
        taken = TakeFirst(stateRoutes_[static_cast<size_t>(current_)], false, before, settled);
    // After a transition, -1 matches no state, so the next frame tries the full lists of the new
    // state.
    settledState_ = taken ? -1 : current_;
    settledWrites_ = parameterWrites_;
}

bool Animator::TakeFirst(const RouteList& routes, bool anyPass, double before, bool settled) {
    const size_t count = std::min(transitions.size(), routes_.size());
    // Settled, those without an exit time did not hold last frame and cannot now.
    for (size_t i : settled ? routes.timed : routes.all) {
        // Indices in a list ascend, so the first one beyond the transitions ends the search.
        if (i >= count) break;
        const AnimatorTransition& t = transitions[i];
        const Route& route = routes_[i];
        if (!Holds(t, route, before, seconds_)) continue;
        int target = route.to;
        // A transition from any state into the current one is passed over, or it would restart
        // that state each frame its conditions hold. One that names its source may re-enter it.
        if (target < 0 || (anyPass && target == current_)) continue;
        // A transition uses up the triggers it tested.
        for (Value* v : route.values)
            if (v && v->type == AnimatorParameterType::Trigger) v->number = 0;
        ++parameterWrites_;
        // The new state starts at 0; time run past the exit point is not carried over.
        Enter(target, t.duration, 0);
        return true;
    }
    return false;
}

// Tests the exit time first, then every condition. With neither, the transition holds at once.
bool Animator::Holds(const AnimatorTransition& t, const Route& route, double before,
                     double after) const {
    if (t.hasExitTime) {
        const AnimatorState& state = states[static_cast<size_t>(current_)];
        // The lower bound keeps a state of zero length from dividing by zero.
        double length = std::max(state.length, 1e-6f);
        double now = (after + kAnimationTimeEpsilon) / length;
        double then = (before + kAnimationTimeEpsilon) / length;
        // A looping state passes its exit time once per play-through; a one-shot stays past it.
        bool passed = state.loop ? std::floor(then - t.exitTime) < std::floor(now - t.exitTime)
                                 : now >= t.exitTime;
        if (!passed) return false;
    }
    for (size_t i = 0; i < t.conditions.size() && i < route.values.size(); ++i) {
        const AnimatorCondition& c = t.conditions[i];
        const Value* v = route.values[i];
        if (!v) return false;
        bool ok = false;
        // The comparison ignores the parameter's type: bools and triggers are stored as 0 or 1,
        // and ints as floats, exact up to 16777216.
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v->number != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v->number == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v->number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v->number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v->number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v->number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Re-entering the current state, or entering the very first one, has nothing to fade from, so the
// fade is dropped. A fade still running is replaced by the new one.
void Animator::Enter(int state, float fade, double startSeconds) {
    previous_ = current_ < 0 ? state : current_;
    current_ = state;
    seconds_ = startSeconds;
    fadeLeft_ = current_ == previous_ ? 0 : fade;
}

int Animator::StateIndex(std::string_view name) {
    // The first of several states with the same name is found.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    missing_.Warn(*this, "state", name);
    return -1;
}

// Looks up a parameter for writing. A wrong type counts as missing, so SetFloat leaves an int
// untouched.
Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
    auto it = values_.find(name);
    if (it == values_.end() || it->second.type != type) {
        missing_.Debug(*this, "parameter", name);
        return nullptr;
    }
    // Counted even if the caller stores the same number; that costs only one more full test of the
    // transitions.
    ++parameterWrites_;
    return &it->second;
}

// Looks up for reading, without a type check or a counted write, so GetBool can also read a
// trigger.
const Animator::Value* Animator::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Float)) v->number = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Int))
        v->number = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Bool)) v->number = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->number = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->number = 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    return v ? v->number : 0;
}

int Animator::GetInteger(std::string_view name) const {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3.
    return static_cast<int>(std::lround(GetFloat(name)));
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = StateIndex(state);
    if (index >= 0)
        Enter(index, 0,
              static_cast<double>(normalizedTime) * states[static_cast<size_t>(index)].length);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (int index = StateIndex(state); index >= 0) Enter(index, seconds, 0);
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return {};
    const AnimatorState& state = states[static_cast<size_t>(current_)];
    // Real seconds of one play-through: 2 s at a combined speed of 2 gives 1 s. The absolute value
    // covers backward play, and the lower bound a paused state.
    float length = state.length / std::max(std::abs(state.speed * speed), 1e-6f);
    // Loops count past 1: 5 s into a 2 s state gives 2.5. A state without length reports 1, as if
    // played through.
    float normalized = state.length > 0 ? static_cast<float>(seconds_ / state.length) : 1;
    return AnimatorStateInfo{state.name, normalized, length, state.speed, state.loop};
}

// The view points into the state's own name, so it must not outlive a change to states.
std::string_view Animator::previousState() const {
    if (!IsInTransition() || previous_ >= static_cast<int>(states.size())) return "";
    return states[static_cast<size_t>(previous_)].name;
}

// The two operations use wrappers that take one string, so Play called by name starts at time 0.
void Animator::Describe(TypeBuilder& builder) {
    builder.Field("parameters", &Animator::parameters)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Operation("SetTrigger", &Animator::SetTriggerOperation)
        .Operation("Play", &Animator::PlayOperation);
}

}  // namespace engine
