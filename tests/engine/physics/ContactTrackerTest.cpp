/*
 * Tests ContactTracker without a running simulation, by telling it which collider pairs touch in
 * each step and comparing the callbacks it then makes. Small logging components write what they
 * hear into one shared list, so the order across objects is checked as well as the content.
 * PlaySteps feeds the touches, calls Deliver() and compares the list step by step. One tracker
 * lives through all steps of a test, because enter, stay and exit depend on what touched in the
 * step before.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::SceneHarness;

// Writes every contact callback it hears as "<own object> <kind> <other object>".
class ContactLog : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ContactLog";
    // Set by the test after loading and used without a null check, so it has to be set before the
    // first delivery. The list belongs to the test.
    std::vector<std::string>* lines = nullptr;

    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", *c.collider); }
    void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay(engine::Collider& c) override { Add("TriggerStay", c); }
    void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", c); }

    // No fields are described, as the list pointer cannot come from the scene's JSON.
    static void Describe(engine::TypeBuilder&) {}

private:
    void Add(const char* kind, engine::Collider& other) {
        lines->push_back(gameObject().name + " " + kind + " " + other.gameObject().name);
    }
};

// Hears only trigger stays, the one callback its type overrides.
class TriggerStayLog : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerStayLog";
    std::vector<std::string>* lines = nullptr;

    // Overriding just this one callback is the point of the type: a call of another kind must
    // leave no line.
    void OnTriggerStay(engine::Collider& c) override {
        lines->push_back(gameObject().name + " TriggerStay " + c.gameObject().name);
    }

    static void Describe(engine::TypeBuilder&) {}
};

// Hears only collision exits, the one callback its type overrides.
class CollisionExitLog : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CollisionExitLog";
    std::vector<std::string>* lines = nullptr;

    void OnCollisionExit(const engine::Collision& c) override {
        lines->push_back(gameObject().name + " CollisionExit " + c.collider->gameObject().name);
    }

    static void Describe(engine::TypeBuilder&) {}
};

// One reported touch between two named objects. The order of the names is the order passed to the
// tracker, which need not be the order of delivery.
struct Touching {
    const char* first;
    const char* second;
    bool trigger = false;
    bool quiet = false;
};

struct StepCase {
    std::vector<Touching> touches;  // in the order the physics world finds them
    // The exact lines expected from this step's delivery, in order; an empty list means silence.
    std::vector<std::string> heard;
};

// Steps a tracker by hand through the touches of each step and checks what each delivery calls.
void PlaySteps(SceneHarness& h, const std::vector<StepCase>& steps,
               std::vector<std::string>& heard) {
    engine::ContactTracker tracker;
    for (size_t i = 0; i < steps.size(); ++i) {
        for (const Touching& touch : steps[i].touches) {
            // Touch() needs this output argument, but the tests compare names only and have no use
            // for it.
            bool swapped = false;
            tracker
                .Touch(h.Get<engine::Collider>(touch.first), nullptr,
                       h.Get<engine::Collider>(touch.second), nullptr, touch.trigger, swapped)
                .quiet = touch.quiet;
        }
        // Cleared before each delivery so that lines of earlier steps do not count towards this
        // one.
        heard.clear();
        tracker.Deliver();
        EXPECT_EQ(heard, steps[i].heard) << "step " << i;
    }
}

// Steps a tracker by hand through pairs found in changing orders, with repeats, kinds that
// change and pairs that rest: every step is heard in the colliders' order, each pair once.
TEST(ContactTracker, DeliversEachStepInSerialOrderHoweverThePairsArrive) {
    SceneHarness::Options options;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<ContactLog>(); };
    SceneHarness h(R"({"objects": [
        {"name": "A", "components": [{"type": "BoxCollider"}, {"type": "ContactLog"}]},
        {"name": "B", "position": [10, 0, 0],
            "components": [{"type": "BoxCollider"}, {"type": "ContactLog"}]},
        {"name": "C", "position": [20, 0, 0],
            "components": [{"type": "BoxCollider"}, {"type": "ContactLog"}]}]})",
                   options);
    std::vector<std::string> heard;
    for (const char* name : {"A", "B", "C"}) h.Get<ContactLog>(name).lines = &heard;
    auto collider = [&](const char* name) -> engine::Collider& {
        return h.Get<engine::Collider>(name);
    };
    // The expected lines below assume A before B before C. If loading ever gave out serials
    // differently, this fails first with a clear cause.
    ASSERT_LT(collider("A").serial(), collider("B").serial());
    ASSERT_LT(collider("B").serial(), collider("C").serial());

    // Counting from 0 as the failure message does, step 3 turns A-B from a collision into a
    // trigger, so the old kind exits before the new one enters. Step 5 reports A-C twice, in both
    // orders, and it is heard once. Step 6 marks A-C quiet first and not quiet in the repeat, and
    // the stay is heard. In step 7 all touches are quiet and nothing is called, yet the pairs are
    // remembered: step 8 has no touches and delivers their exits.
    const std::vector<StepCase> steps = {
        {{{"C", "B"}, {"B", "A"}},
         {"A CollisionEnter B", "B CollisionEnter A", "B CollisionEnter C", "C CollisionEnter B"}},
        {{{"C", "B"}, {"B", "A"}},
         {"A CollisionStay B", "B CollisionStay A", "B CollisionStay C", "C CollisionStay B"}},
        {{{"B", "A"}, {"C", "B"}},
         {"A CollisionStay B", "B CollisionStay A", "B CollisionStay C", "C CollisionStay B"}},
        {{{"B", "A", true}, {"C", "B"}},
         {"A CollisionExit B", "B CollisionExit A", "A TriggerEnter B", "B TriggerEnter A",
          "B CollisionStay C", "C CollisionStay B"}},
        {{{"B", "A", true}, {"C", "B"}},
         {"A TriggerStay B", "B TriggerStay A", "B CollisionStay C", "C CollisionStay B"}},
        {{{"A", "C"}, {"B", "C"}, {"C", "A"}},
         {"A TriggerExit B", "B TriggerExit A", "A CollisionEnter C", "C CollisionEnter A",
          "B CollisionStay C", "C CollisionStay B"}},
        {{{"A", "C", false, true}, {"B", "C", true}, {"C", "A"}},
         {"A CollisionStay C", "C CollisionStay A", "B CollisionExit C", "C CollisionExit B",
          "B TriggerEnter C", "C TriggerEnter B"}},
        {{{"A", "C", false, true}, {"B", "C", true, true}, {"C", "A", false, true}}, {}},
        {{}, {"A CollisionExit C", "C CollisionExit A", "B TriggerExit C", "C TriggerExit B"}},
    };
    PlaySteps(h, steps, heard);
}

// Components that override one callback hear exactly that one, whichever other callbacks the
// contacts call; objects without any listener are passed over.
TEST(ContactTracker, CallsOnlyTheCallbacksATypeOverrides) {
    SceneHarness::Options options;
    options.registerTypes = [](engine::ComponentRegistry& r) {
        r.Register<TriggerStayLog>();
        r.Register<CollisionExitLog>();
    };
    SceneHarness h(R"({"objects": [
        {"name": "A", "components": [{"type": "BoxCollider"}, {"type": "TriggerStayLog"}]},
        {"name": "B", "position": [10, 0, 0],
            "components": [{"type": "BoxCollider"}, {"type": "CollisionExitLog"}]},
        {"name": "C", "position": [20, 0, 0], "components": [{"type": "BoxCollider"}]}]})",
                   options);
    std::vector<std::string> heard;
    h.Get<TriggerStayLog>("A").lines = &heard;
    h.Get<CollisionExitLog>("B").lines = &heard;
    // The enters and stays of the first two steps find no listener. When both pairs become
    // triggers, B hears two collision exits, but the trigger enters go unheard. Only the fourth
    // step brings a trigger stay, and only A listens for it. The final trigger exits are silent
    // again.
    const std::vector<StepCase> steps = {
        {{{"A", "B"}, {"B", "C"}}, {}},
        {{{"A", "B"}, {"B", "C"}}, {}},
        {{{"A", "B", true}, {"B", "C", true}}, {"B CollisionExit A", "B CollisionExit C"}},
        {{{"A", "B", true}, {"B", "C", true}}, {"A TriggerStay B"}},
        {{}, {}},
    };
    PlaySteps(h, steps, heard);
}

}  // namespace
