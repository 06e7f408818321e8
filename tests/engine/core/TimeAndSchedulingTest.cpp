/*
 * Checks what the passing of time drives: fixed steps, calls scheduled by name and routines
 * waiting on game or real time. Clockwork keeps one counter for each of these, and the tests run
 * the harness for some seconds and compare the counters. The Time class is also tested alone
 * through the step count that BeginFrame returns.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using engine::Component;
using engine::TypeBuilder;
using testing_support::SceneHarness;

// Counts fixed steps, scheduled calls and routine wake-ups so that tests can see what time drives.
class Clockwork : public Component {
public:
    static constexpr std::string_view TypeName = "Clockwork";
    int fixedSteps = 0;
    int ticks = 0;
    int gameWakeups = 0;
    int realWakeups = 0;

    void FixedUpdate() override { ++fixedSteps; }
    void Tick() { ++ticks; }
    // The loop has no exit: the routine ends only when it is stopped from outside, as when its
    // owner is disabled or destroyed.
    engine::Routine GameWaits() {
        while (true) {
            co_await engine::WaitForSeconds(1);
            ++gameWakeups;
        }
    }
    engine::Routine RealWaits() {
        while (true) {
            co_await engine::WaitForSecondsRealtime(1);
            ++realWakeups;
        }
    }
    // Only "Tick" is registered, so any other name is unknown to Invoke and SendMessage.
    static void Describe(TypeBuilder& b) { b.Operation("Tick", &Clockwork::Tick); }
};

SceneHarness::Options WithClockwork() {
    SceneHarness::Options options;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<Clockwork>(); };
    options.installGame = false;
    return options;
}

constexpr const char* kScene =
    R"({"objects": [{"name": "C", "components": [{"type": "Clockwork"}]}]})";

TEST(TimeScale, ZeroStopsGameTimeButNotRealTime) {
    SceneHarness harness(kScene, WithClockwork());
    auto& clock = harness.Get<Clockwork>("C");
    // The first call comes after one second and then one every second, which gives two calls in
    // the first two seconds.
    clock.InvokeRepeating("Tick", 1, 1);
    clock.StartRoutine(clock.GameWaits());
    clock.StartRoutine(clock.RealWaits());
    harness.RunSeconds(2);
    EXPECT_EQ(clock.ticks, 2);
    EXPECT_EQ(clock.gameWakeups, 2);
    EXPECT_EQ(clock.realWakeups, 2);
    // 100 steps in two seconds means a fixed step of 0.02 seconds.
    EXPECT_EQ(clock.fixedSteps, 100);

    harness.runtime().time().SetTimeScale(0);
    harness.RunSeconds(3);
    EXPECT_EQ(clock.ticks, 2);
    EXPECT_EQ(clock.gameWakeups, 2);
    EXPECT_EQ(clock.fixedSteps, 100);
    // Three more real seconds passed while game time stood still, so this counter alone goes from
    // 2 to 5.
    EXPECT_EQ(clock.realWakeups, 5);

    harness.runtime().time().SetTimeScale(1);
    harness.RunSeconds(1);
    EXPECT_EQ(clock.ticks, 3);
    EXPECT_EQ(clock.gameWakeups, 3);
}

TEST(Time, LongFramesAreCappedAndCountFixedSteps) {
    engine::Time time;
    EXPECT_EQ(time.BeginFrame(0.02f), 1);
    // Half a step is not lost: it is kept and completes a step together with the next 0.01.
    EXPECT_EQ(time.BeginFrame(0.01f), 0);
    EXPECT_EQ(time.BeginFrame(0.01f), 1);
    EXPECT_EQ(time.BeginFrame(5.0f), 8);  // cut to a third of a second, then capped at 8 steps
    time.SetTimeScale(2);
    // 0.02 seconds at double speed is 0.04, or two steps. The steps cut off by the cap above are
    // not made up here.
    EXPECT_EQ(time.BeginFrame(0.02f), 2);
}

TEST(NamedOperations, UnknownNamesDoNothingAndWarnOnce) {
    SceneHarness harness(kScene, WithClockwork());
    auto& clock = harness.Get<Clockwork>("C");
    // Has to exist before the calls below, or their warnings would not be captured.
    engine::LogCapture log;
    clock.Invoke("Tock", 0.1f);
    harness.RunSeconds(0.5f);
    clock.gameObject().SendMessage("NoSuchMessage");
    clock.gameObject().SendMessage("NoSuchMessage");
    // A known name still works after the unknown ones, and it runs at once, without a frame in
    // between.
    clock.gameObject().SendMessage("Tick");
    EXPECT_EQ(clock.ticks, 1);
    EXPECT_FALSE(clock.IsInvoking("Tock"));
    // The warnings are counted only where debug diagnostics are on. Two sends of the same unknown
    // message give one warning.
    if (engine::Log::DebugDiagnostics()) {
        EXPECT_EQ(log.CountContaining("'Tock'"), 1);
        EXPECT_EQ(log.CountContaining("NoSuchMessage"), 1);
    }
}

TEST(NamedOperations, CancelInvokeAndIsInvoking) {
    SceneHarness harness(kScene, WithClockwork());
    auto& clock = harness.Get<Clockwork>("C");
    clock.Invoke("Tick", 1);
    EXPECT_TRUE(clock.IsInvoking("Tick"));
    clock.CancelInvoke("Tick");
    // Without a name, the question covers any scheduled call of the component.
    EXPECT_FALSE(clock.IsInvoking());
    harness.RunSeconds(2);
    EXPECT_EQ(clock.ticks, 0);
}

TEST(Routines, StopWhenOwnerIsDisabledOrDestroyed) {
    SceneHarness harness(kScene, WithClockwork());
    auto& clock = harness.Get<Clockwork>("C");
    clock.StartRoutine(clock.GameWaits());
    // Slightly more than a second, so that the first wake-up has surely happened.
    harness.RunSeconds(1.01f);
    // Disabling ends the routine for good: enabling again does not resume it, and the count stays
    // at 1.
    clock.SetEnabled(false);
    clock.SetEnabled(true);
    harness.RunSeconds(2);
    EXPECT_EQ(clock.gameWakeups, 1);
    clock.StartRoutine(clock.GameWaits());
    harness.scene().Destroy(clock.gameObject());
    harness.RunSeconds(2);
    // The component is freed by now, so the check asks the scene and not clock.
    EXPECT_EQ(harness.scene().routines().Count(), 0u);
}

}  // namespace
