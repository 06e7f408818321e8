/*
 * Records the order in which components receive their lifecycle callbacks and compares it with
 * exact lists. Probe appends "label.event" to one shared list and can destroy, deactivate or spawn
 * from inside a chosen callback. The table covers whole runs including teardown, and the later
 * tests switch objects and components on and off between frames. The list outlives each harness,
 * so every test has to clear it first.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::TypeBuilder;
using testing_support::SceneHarness;

// The list lives as long as the process, so events sent while a harness is being torn down can
// still be read afterwards.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records every lifecycle call (a component added in code wakes before its fields are set, so a
// spawned probe's first two events carry the default label), and performs the action named by its
// fields inside a callback.
class Probe : public Component {
public:
    static constexpr std::string_view TypeName = "Probe";
    std::string Label = "probe";
    // These three fields hold a callback name such as "Update". Left empty they match no event,
    // and the probe only records.
    std::string DestroySelfIn;     // callback in which the probe destroys its own object
    std::string DeactivateSelfIn;  // callback in which the probe deactivates its own object
    std::string SpawnIn;           // callback in which the probe creates a sibling probe

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    static void Describe(TypeBuilder& b) {
        b.Field("Label", &Probe::Label)
            .Field("DestroySelfIn", &Probe::DestroySelfIn)
            .Field("DeactivateSelfIn", &Probe::DeactivateSelfIn)
            .Field("SpawnIn", &Probe::SpawnIn);
    }

private:
    // Logs the event before acting on it, so whatever the action triggers comes later in the list.
    // Each action clears its field first and therefore happens once, not in every frame.
    void Record(const std::string& event) {
        Events().push_back(Label + "." + event);
        if (event == DestroySelfIn) {
            DestroySelfIn.clear();
            scene().Destroy(gameObject());
            // Logs whether the object still counts as active right after Destroy; the table
            // expects 1, since the object stays active until the end of the frame.
            Events().push_back(Label +
                               ".stillActive=" + std::to_string(gameObject().activeInHierarchy()));
        }
        if (event == DeactivateSelfIn) {
            DeactivateSelfIn.clear();
            gameObject().SetActive(false);
        }
        if (event == SpawnIn) {
            SpawnIn.clear();
            // AddComponent runs Awake and OnEnable before it returns. The new probe has an empty
            // SpawnIn, so the chain stops after one.
            auto& spawned = scene().CreateGameObject("Spawned").AddComponent<Probe>();
            spawned.Label = "spawned";
        }
    }
};

// The probe type must be registered before the scene JSON is read, because the JSON names it.
SceneHarness::Options WithProbe() {
    SceneHarness::Options options;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<Probe>(); };
    options.installGame = false;
    return options;
}

// The extra fields are pasted straight after the label, so a non-empty string has to begin with a
// comma, as in the rows below.
std::string ProbeScene(const std::string& fields) {
    return R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Label": "a")" + fields +
           "}]}]}";
}

// Matches by substring: filtering out "Update" also drops FixedUpdate and LateUpdate.
std::vector<std::string> Without(const std::vector<std::string>& events, const std::string& noise) {
    std::vector<std::string> kept;
    for (const auto& e : events)
        if (e.find(noise) == std::string::npos) kept.push_back(e);
    return kept;
}

struct LifecycleCase {
    std::string name;
    std::string fields;
    int frames;
    std::vector<std::string> expected;
    friend void PrintTo(const LifecycleCase& c, std::ostream* out) { *out << c.name; }
};

class LifecycleOrder : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksRunInOrder) {
    Events().clear();
    {
        SceneHarness harness(ProbeScene(GetParam().fields), WithProbe());
        harness.Step(GetParam().frames);
    }
    EXPECT_EQ(Events(), GetParam().expected);
}

// A frame runs pending Starts first, then FixedUpdate, Update and LateUpdate. An object destroyed
// or deactivated in a callback still finishes that frame, and the two further frames of those rows
// add no updates. The deactivated probe gets OnDisable at the end of its frame but OnDestroy only
// at teardown. A spawned probe wakes at once inside the running Update, yet its Start and first
// updates wait for the next frame.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleOrder,
    testing::Values(
        LifecycleCase{
            "TwoFrames",
            "",
            2,
            {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
             "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"DestroyInUpdateTakesEffectAtFrameEnd",
                      R"(, "DestroySelfIn": "Update")",
                      3,
                      {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                       "a.stillActive=1", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"DeactivateInFixedUpdateTakesEffectAtFrameEnd",
                      R"(, "DeactivateSelfIn": "FixedUpdate")",
                      3,
                      {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                       "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"SpawnedInUpdateJoinsNextFrame",
                      R"(, "SpawnIn": "Update")",
                      2,
                      {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                       "probe.Awake", "probe.OnEnable", "a.LateUpdate", "spawned.Start",
                       "a.FixedUpdate", "spawned.FixedUpdate", "a.Update", "spawned.Update",
                       "a.LateUpdate", "spawned.LateUpdate", "a.OnDisable", "a.OnDestroy",
                       "spawned.OnDisable", "spawned.OnDestroy"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsOnce) {
    Events().clear();
    SceneHarness harness(R"({"objects": [{"name": "A", "active": false,
        "components": [{"type": "Probe", "Label": "a"}]}]})",
                         WithProbe());
    harness.Step();
    // An inactive object does not even get Awake until it is first activated.
    EXPECT_TRUE(Events().empty());
    harness.Object("A").SetActive(true);
    harness.Step();
    // Switching off and on between frames repeats OnDisable and OnEnable, but Start must not come
    // a second time.
    harness.Object("A").SetActive(false);
    harness.Object("A").SetActive(true);
    harness.Step();
    EXPECT_EQ(Without(Events(), "Update"),
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable",
                                        "a.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    Events().clear();
    SceneHarness harness(R"({"objects": [{"name": "A",
        "components": [{"type": "Probe", "Label": "a", "enabled": false}]}]})",
                         WithProbe());
    harness.Step(2);
    // Unlike an inactive object, an active one wakes its disabled components; only OnEnable, Start
    // and the updates are held back.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.Awake"}));
    harness.Get<Probe>("A").SetEnabled(true);
    harness.Step();
    EXPECT_EQ(Without(Events(), "Update"),
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start"}));
}

// A component that goes live waits for its Start until the next frame. Here A is destroyed and B
// switched off while waiting, and C joins after them. C must still start in the first frame, B
// only after it is enabled again, and A never.
TEST(Lifecycle, StartsStillComeAfterOthersWereSwitchedOffOrDestroyedBeforeTheirs) {
    Events().clear();
    SceneHarness harness(R"({"objects": [
        {"name": "A", "active": false, "components": [{"type": "Probe", "Label": "a"}]},
        {"name": "B", "components": [{"type": "Probe", "Label": "b", "enabled": false}]},
        {"name": "C", "active": false, "components": [{"type": "Probe", "Label": "c"}]}]})",
                         WithProbe());
    harness.Object("A").SetActive(true);  // live, then gone before its first frame
    // Removes just the component, not the object, and the flush sends its OnDisable and OnDestroy
    // right away.
    harness.scene().Destroy(harness.Get<Probe>("A"));
    harness.scene().FlushDestroyed();
    Probe& b = harness.Get<Probe>("B");
    b.SetEnabled(true);  // live, then off again before its first frame
    b.SetEnabled(false);
    harness.Object("C").SetActive(true);
    harness.Step();
    b.SetEnabled(true);
    harness.Step();
    // The two nested filters leave only the enable, start, disable and destroy events.
    EXPECT_EQ(Without(Without(Events(), "Update"), "Awake"),
              (std::vector<std::string>{"a.OnEnable", "a.OnDisable", "a.OnDestroy", "b.OnEnable",
                                        "b.OnDisable", "c.OnEnable", "c.Start", "b.OnEnable",
                                        "b.Start"}));
}

TEST(Lifecycle, DestroyingParentDestroysChildrenAndInvalidatesHandles) {
    Events().clear();
    SceneHarness harness(
        R"({"objects": [{"name": "P", "components": [{"type": "Probe", "Label": "p"}],
        "children": [{"name": "C", "components": [{"type": "Probe", "Label": "c"}]}]}]})",
        WithProbe());
    engine::Handle<engine::GameObject> child = harness.Object("P/C");
    harness.Step();
    // Drops the start-up events so that only those caused by the destruction remain.
    Events().clear();
    harness.scene().Destroy(harness.Object("P"));
    // Only the parent was destroyed, yet the child's handle reads as empty at once.
    EXPECT_FALSE(child);
    EXPECT_TRUE(Events().empty());  // queued: nothing goes before the flush
    harness.scene().FlushDestroyed();
    // Children go before their parent, so a parent's OnDestroy runs after its children have had
    // theirs.
    EXPECT_EQ(Events(), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable",
                                                  "p.OnDestroy"}));
    EXPECT_EQ(harness.scene().AllObjects().size(), 0u);
}

}  // namespace
