#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingNames.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where an animator's current state is.
struct AnimatorStateInfo {
    /// The state's name.
    std::string name;
    /// Play-throughs so far: the fraction is the position in the current one.
    float normalizedTime = 0;
    /// Seconds of one play-through.
    float length = 0;
    /// Playback speed of the state.
    float speed = 1;
    /// Whether the state loops.
    bool loop = false;

    /// Whether the state has a name.
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// An animation controller: named float, int, bool and trigger parameters, states with their
/// lengths, and transitions on parameter conditions and exit times, with the events of the
/// states. Headless it keeps the whole timing; the desktop client poses models from it.
class Animator : public Component {
public:
    static constexpr std::string_view TypeName = "Animator";
    /// The parameters and their starting values.
    std::vector<AnimatorParameter> parameters;
    /// The states.
    std::vector<AnimatorState> states;
    /// The transitions, tried in order (transitions from any state first).
    std::vector<AnimatorTransition> transitions;
    /// The state entered first (empty: the first state).
    std::string defaultState;
    /// Playback speed of the whole controller.
    float speed = 1;

    /// Sets up the parameters and enters the default state.
    void Awake() override;
    /// Advances the current state, fires its events and takes the first transition that holds.
    void Update() override;

    /// Sets a float parameter (an unknown name does nothing).
    void SetFloat(std::string_view name, float value);
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value);
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// Sets a trigger: it stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);
    /// A float parameter (0 when unknown).
    float GetFloat(std::string_view name) const;
    /// An int parameter (0 when unknown).
    int GetInteger(std::string_view name) const;
    /// A bool or trigger parameter (false when unknown).
    bool GetBool(std::string_view name) const;
    /// Whether a parameter exists.
    bool HasParameter(std::string_view name) const { return values_.count(name) > 0; }

    /// Jumps to a state at a normalized time (a missing state is reported and ignored).
    void Play(std::string_view state, float normalizedTime = 0);
    /// Cross-fades to a state over some seconds.
    void CrossFade(std::string_view state, float seconds);
    /// Where the current state is.
    AnimatorStateInfo GetCurrentStateInfo() const;
    /// Whether a cross-fade is in progress.
    bool IsInTransition() const { return fadeLeft_ > 0; }
    /// The state being faded out, or empty.
    std::string_view previousState() const;
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0;
    };

    // A transition with its states and condition parameters looked up once, at Awake.
    struct Route {
        static constexpr int kAnyState = -2;
        int from = kAnyState;
        int to = -1;
        std::vector<Value*> values;  // one per condition; nullptr for an unknown parameter
    };

    Value* Parameter(std::string_view name, AnimatorParameterType type);
    const Value* Find(std::string_view name) const;
    int StateIndex(std::string_view name);
    bool Holds(const AnimatorTransition& transition, const Route& route, double before,
               double after) const;
    // The transitions that can leave one state (indices into routes_, in order), and among them
    // those with an exit time: the only ones worth trying while the parameters are settled.
    struct RouteList {
        std::vector<size_t> all;
        std::vector<size_t> timed;
    };
    // Tries the transitions of a list that can hold now and takes the first that does.
    bool TakeFirst(const RouteList& routes, bool anyPass, double before, bool settled);
    void Enter(int state, float fade, double startSeconds);
    void SetTriggerOperation(std::string name) { SetTrigger(name); }
    void PlayOperation(std::string state) { Play(state); }

    std::map<std::string, Value, std::less<>> values_;
    std::vector<Route> routes_;                     // parallel to transitions
    RouteList anyStateRoutes_;            // the transitions from any state
    std::vector<RouteList> stateRoutes_;  // the transitions from each state
    // Transitions without an exit time depend on the parameters and the state alone: once none
    // of them held, they are not tried again until a parameter is written or the state changes.
    uint64_t parameterWrites_ = 0;
    uint64_t settledWrites_ = 0;
    int settledState_ = -1;
    int current_ = -1;
    int previous_ = 0;
    double seconds_ = 0;
    float fadeLeft_ = 0;
    MissingNames missing_;
};

}  // namespace engine
