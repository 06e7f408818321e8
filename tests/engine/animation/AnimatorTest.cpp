/*
 * Tests the Animator state machine on a cat with idle, walk, jump and dead states. The tests set
 * parameters, step the harness and read which state is current and how far it has played.
 * Parameters take effect in the next step, not when they are set, whereas Play switches state at
 * once. Time moves 0.02 s a step, so the step counts follow from the state lengths.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

/// Counts the steps that animation events call.
class StepCounter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StepCounter";
    int steps = 0;
    void Step() { ++steps; }
    // Makes Step callable by name, which is how the event of the walk state in kPet reaches it.
    static void Describe(engine::TypeBuilder& b) { b.Operation("Step", &StepCounter::Step); }
};

// Leaves the game out and registers StepCounter, which kPet needs as a component type when the
// scene loads.
SceneHarness::Options WithCounter() {
    SceneHarness::Options options;
    options.installGame = false;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<StepCounter>(); };
    return options;
}

// The order of the transitions matters: jump stands before walk among the ways out of idle. The
// one from Any has no single source state, and the one from jump waits for the exit time and then
// blends for 0.25 s.
constexpr const char* kPet = R"({"objects": [{"name": "Cat", "components": [
    {"type": "StepCounter"},
    {"type": "Animator",
     "parameters": [{"name": "trigger_jump", "type": "Trigger"},
                    {"name": "move_speed", "type": "Float"},
                    {"name": "dead", "type": "Bool"}],
     "states": [{"name": "idle", "length": 2},
                {"name": "walk", "length": 1, "events": [{"time": 0.5, "operation": "Step"}]},
                {"name": "jump", "length": 0.8, "loop": false},
                {"name": "dead", "length": 1, "loop": false}],
     "transitions": [
        {"from": "Any", "to": "dead", "conditions": [{"parameter": "dead", "mode": "If"}]},
        {"from": "idle", "to": "jump", "conditions": [{"parameter": "trigger_jump"}]},
        {"from": "idle", "to": "walk",
         "conditions": [{"parameter": "move_speed", "mode": "Greater", "threshold": 0.1}]},
        {"from": "jump", "to": "idle", "hasExitTime": true, "exitTime": 1, "duration": 0.25}]}
]}]})";

TEST(AnimatorTest, ATriggerStartsAStateAndTheExitTimeEndsIt) {
    SceneHarness h(kPet, WithCounter());
    auto& animator = h.Get<engine::Animator>("Cat");
    h.Step(25);
    auto info = animator.GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("idle"));
    // 25 steps are 0.5 s, a quarter of the 2 s idle state.
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-4f);
    EXPECT_EQ(info.length, 2);

    animator.SetTrigger("trigger_jump");
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("jump"));
    EXPECT_FALSE(animator.GetBool("trigger_jump"));  // used up by the transition
    // The step that took the transition left jump at time 0, so 20 more steps give 0.4 s of 0.8 s,
    // or 0.5. After another 19 it is at 0.78 s, one step short of its exit time.
    h.Step(20);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
    h.Step(19);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("jump"));
    h.Step();  // 0.8 s: the jump is over
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("idle"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.previousState(), "jump");
    // 13 steps are 0.26 s, just past the 0.25 s blend; 12 would be 0.24 s and still inside it.
    h.Step(13);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST(AnimatorTest, FloatConditionsAnyStateTransitionsAndEvents) {
    SceneHarness h(kPet, WithCounter());
    auto& animator = h.Get<engine::Animator>("Cat");
    animator.SetFloat("move_speed", 0.8f);
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("walk"));
    // Three seconds of the 1 s walk pass its event at 0.5, 1.5 and 2.5 s. The normalized time
    // keeps counting the loops and reaches 3 instead of wrapping to 0.
    h.RunSeconds(3);
    EXPECT_EQ(h.Get<StepCounter>("Cat").steps, 3);  // once per play-through of walk
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 3.0f, 1e-3f);
    animator.SetBool("dead", true);
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("dead"));
    h.Step(10);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("dead"));  // any-state does not re-enter
}

TEST(AnimatorTest, OnlyTransitionsFromTheCurrentStateCountAndTheFirstThatHoldsWins) {
    SceneHarness h(kPet, WithCounter());
    auto& animator = h.Get<engine::Animator>("Cat");
    animator.SetTrigger("trigger_jump");  // both ways out of idle hold: jump is listed first
    animator.SetFloat("move_speed", 0.8f);
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("jump"));
    animator.Play("walk");
    animator.SetTrigger("trigger_jump");  // leads out of idle only
    // walk has no way out except the one to dead, so the trigger is not used up and stays set.
    h.Step(5);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("walk"));
    EXPECT_TRUE(animator.GetBool("trigger_jump"));
    // move_speed is still 0.8, so both ways out of idle hold again and the order decides once
    // more.
    animator.Play("idle");  // no parameter changes, but the waiting trigger now leads out
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("jump"));
}

TEST(AnimatorTest, UnknownNamesDoNothingAndWarnOnce) {
    engine::LogCapture capture;
    SceneHarness h(kPet, WithCounter());
    auto& animator = h.Get<engine::Animator>("Cat");
    animator.SetTrigger("trigger_fly");
    animator.SetTrigger("trigger_fly");
    animator.SetFloat("dead", 1);  // a bool is not a float
    EXPECT_FALSE(animator.HasParameter("trigger_fly"));
    // The SetFloat call with the wrong type left the bool as it was.
    EXPECT_FALSE(animator.GetBool("dead"));
    animator.Play("sleep");
    h.Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("idle"));
    // The warning about a parameter is expected only with debug diagnostics on, while the one
    // about a state is expected either way.
    if (engine::Log::DebugDiagnostics()) {
        EXPECT_EQ(capture.CountContaining("'Cat': no parameter named 'trigger_fly'"), 1);
    }
    EXPECT_EQ(capture.CountContaining("'Cat': no state named 'sleep'"), 1);
    // The second argument is a normalized start time, and it shows without a step in between.
    animator.Play("jump", 0.5f);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
}

}  // namespace
