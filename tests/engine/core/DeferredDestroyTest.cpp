/*
 * Checks that destruction happens in two stages: Destroy marks an object and its children at once,
 * so handles and lookups stop seeing them, while the memory stays until FlushDestroyed or the end
 * of the frame. The table destroys objects from awkward places, such as a message handler, a walk
 * over children, OnDestroy and a tween callback. One parameterised test runs every row and checks
 * handles before the flush and the object list after it. Wrecker does the damage, and Listener
 * shows that message delivery continues.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::TypeBuilder;
using testing_support::SceneHarness;

// Answers "Boom" by destroying its own object, "Sweep" by destroying every child while walking
// the children, and adds a component to its object from OnDestroy when asked to.
class Wrecker : public Component {
public:
    static constexpr std::string_view TypeName = "Wrecker";
    // Set from the scene JSON. It is false on a Wrecker added in code, so an added one would not
    // go on to add another.
    bool AddOnDestroy = false;

    void Boom() { scene().Destroy(gameObject()); }
    void Sweep() {
        // Destroy is called in the middle of the walk, so A, B and C are all marked only if
        // queuing a child does not disturb the iteration.
        for (engine::Transform* child : transform().children()) scene().Destroy(child->gameObject());
    }
    void OnDestroy() override {
        if (AddOnDestroy) gameObject().AddComponent<Wrecker>();
    }

    // Binds the names used in JSON and SendMessage to members; a message name that is not listed
    // here would not reach its method.
    static void Describe(TypeBuilder& b) {
        b.Field("AddOnDestroy", &Wrecker::AddOnDestroy)
            .Operation("Boom", &Wrecker::Boom)
            .Operation("Sweep", &Wrecker::Sweep);
    }
};

// Counts the "Boom" messages it hears, so a message loop must go on past a destroyed sibling.
class Listener : public Component {
public:
    static constexpr std::string_view TypeName = "Listener";
    int heard = 0;
    void Boom() { ++heard; }
    static void Describe(TypeBuilder& b) { b.Operation("Boom", &Listener::Boom); }
};

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct LifetimeCase {
    std::string name;
    std::string sceneJson;
    // Runs between frames; the objects named in `gone` must read as destroyed right after it.
    std::function<void(SceneHarness&)> act;
    // Paths from the root, such as "Shelf/A". They are resolved before act runs, so they must
    // exist in the starting scene.
    std::vector<std::string> gone;
    std::vector<std::string> kept;
};

// Makes the test framework print a row by its name instead of dumping its bytes.
void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

SceneHarness::Options WithWreckers() {
    SceneHarness::Options options = SceneHarness::EngineOnly();
    options.registerTypes = [](engine::ComponentRegistry& r) {
        r.Register<Wrecker>();
        r.Register<Listener>();
    };
    return options;
}

class Lifetime : public testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetime, ObjectsReadAsDestroyedAtOnceAndGoAtTheFlush) {
    const LifetimeCase& c = GetParam();
    SceneHarness h(c.sceneJson, WithWreckers());
    h.Step();
    std::vector<Handle<GameObject>> gone;
    // Handles are taken before the action because a destroyed object can no longer be looked up
    // afterwards.
    for (const std::string& path : c.gone) gone.emplace_back(h.Object(path));

    c.act(h);
    for (size_t i = 0; i < gone.size(); ++i) EXPECT_FALSE(gone[i]) << c.gone[i];

    // Harmless where the action has already flushed, since the queue is then empty.
    h.scene().FlushDestroyed();
    // Compares names, not paths: "Shelf/A" is cut to "A", and a path without a slash stays whole
    // because npos + 1 wraps to 0. This works only while names are unique within a scene.
    for (const auto& object : h.scene().AllObjects())
        for (const std::string& path : c.gone)
            EXPECT_NE(object->name, path.substr(path.rfind('/') + 1)) << "still held: " << path;
    for (const std::string& path : c.kept) EXPECT_NE(h.scene().FindByPath(path), nullptr) << path;
    // One more frame shows that updates still run once the objects are gone.
    h.Step();
}

// Wrecker stands before Listener on purpose: the message must first destroy the object and then
// still reach the next component.
const std::string kThreeChildren = R"({"objects": [{"name": "Shelf",
    "components": [{"type": "Wrecker"}, {"type": "Listener"}],
    "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}, {"name": "Other"}]})";

INSTANTIATE_TEST_SUITE_P(
    Table, Lifetime,
    testing::Values(
        LifetimeCase{"DestroySelfFromAMessageBetweenFrames", kThreeChildren,
                     [](SceneHarness& h) {
                         GameObject& shelf = h.Object("Shelf");
                         shelf.SendMessage("Boom");
                         // The reference stays valid after "Boom" because nothing is freed before
                         // the flush. The mark also covers the object's components, here the
                         // Listener at index 1.
                         EXPECT_TRUE(shelf.IsBeingDestroyed());
                         EXPECT_EQ(shelf.components()[1]->IsBeingDestroyed(), true);
                         EXPECT_EQ(h.scene().Find("Shelf"), nullptr);
                     },
                     {"Shelf", "Shelf/A", "Shelf/C"},
                     {"Other"}},
        LifetimeCase{"DestroyChildrenWhileWalkingThem", kThreeChildren,
                     [](SceneHarness& h) { h.Object("Shelf").SendMessage("Sweep"); },
                     {"Shelf/A", "Shelf/B", "Shelf/C"},
                     {"Shelf", "Other"}},
        LifetimeCase{"AddAComponentInOnDestroy",
                     R"({"objects": [{"name": "Crate", "components": [
                         {"type": "Wrecker", "AddOnDestroy": true}]}, {"name": "Other"}]})",
                     [](SceneHarness& h) {
                         // OnDestroy runs during the flush, so the flush has to happen here, while
                         // the capture is still alive.
                         engine::LogCapture log;
                         h.scene().Destroy(h.Object("Crate"));
                         h.scene().FlushDestroyed();
                         EXPECT_TRUE(log.Contains("'Crate' is being destroyed: the Wrecker added "
                                                  "to it is refused"));
                     },
                     {"Crate"},
                     {"Other"}},
        LifetimeCase{"DestroyDuringATweenCallback",
                     R"({"objects": [{"name": "Popup"}, {"name": "Other"}]})",
                     [](SceneHarness& h) {
                         engine::Scene* scene = &h.scene();
                         // The completion holds a handle and not a pointer, so it can tell whether
                         // the popup still exists when it runs.
                         Handle<GameObject> popup = h.Object("Popup");
                         engine::Transform* other = &h.Object("Other").transform();
                         // Each update starts more tweens, so the list moves under the
                         // finishing tween before its completion runs.
                         auto update = [scene, other](float) {
                             // 64 new tweens in one update are meant to make the tween list grow
                             // and move its storage.
                             for (int i = 0; i < 64; ++i)
                                 scene->tweens().MoveLocal(*other, {1, 0, 0}, 1);
                         };
                         scene->tweens()
                             .Value(0, 1, 1, update, &h.Object("Popup"))
                             .OnComplete([scene, popup] {
                                 if (popup) scene->Destroy(*popup);
                             })
                             .Kill(true);
                     },
                     {"Popup"},
                     {"Other"}}),
    [](const testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; });

// The listener is read after its object was destroyed, which is valid only until the flush. The
// five objects are Shelf, its three children and Other; after the next frame only Other remains.
TEST(Lifetime, AMessageGoesOnToTheComponentsAfterOneThatDestroysItsObject) {
    SceneHarness h(kThreeChildren, WithWreckers());
    h.Step();
    GameObject& shelf = h.Object("Shelf");
    Listener& listener = *shelf.GetComponent<Listener>();
    shelf.SendMessage("Boom");
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(h.scene().AllObjects().size(), 5u) << "nothing is freed before the flush";
    h.Step();
    EXPECT_EQ(h.scene().AllObjects().size(), 1u) << "the end of the frame drains the queue";
}

}  // namespace
