/*
 * Checks how scene text becomes live objects and how they are written back. Two small components
 * are registered through the harness options, one with a field of each readable kind and one with
 * a required reference. A table of faulty scenes checks that each yields a single problem naming
 * the place. The other tests load good scenes, with prefabs from the fixtures folder, and follow
 * references, overrides, saving, instantiating and cloning.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneWriter.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::TypeBuilder;
using testing_support::SceneHarness;

// The order has to match the names listed in the EnumNames specialisation below.
enum class Mood { Calm, Grumpy, Playful };

}  // namespace

// A specialisation cannot be declared inside the unnamed namespace, so that namespace is closed
// here and opened again afterwards. It has to stand before Linker::Describe, which registers a
// field of type Mood.
template <>
struct engine::EnumNames<Mood> {
    static constexpr std::array<std::string_view, 3> names = {"Calm", "Grumpy", "Playful"};
};

namespace {

// A component with one field of each kind the loader reads.
class Linker : public Component {
public:
    // This is the text a scene gives as a component's "type", and the name that problems quote, as
    // in "component 'Linker'".
    static constexpr std::string_view TypeName = "Linker";
    float Speed = 1;
    int Count = 0;
    bool Loud = false;
    std::string Label;
    Mood Feeling = Mood::Calm;
    glm::vec3 Offset{0, 0, 0};
    engine::Color Tint;
    // Written in scene data as an object path, such as "Room/Shelf[1]", and resolved to the object
    // it names.
    Handle<GameObject> Target;
    std::vector<Handle<GameObject>> Others;
    // The strings are the keys scene data uses. A key that is not listed here is reported as an
    // unknown field, so a new member needs its own entry before a scene can set it.
    static void Describe(TypeBuilder& b) {
        b.Field("Speed", &Linker::Speed)
            .Field("Count", &Linker::Count)
            .Field("Loud", &Linker::Loud)
            .Field("Label", &Linker::Label)
            .Field("Feeling", &Linker::Feeling)
            .Field("Offset", &Linker::Offset)
            .Field("Tint", &Linker::Tint)
            .Field("Target", &Linker::Target)
            .Field("Others", &Linker::Others);
    }
};

// A component whose reference must be set by the scene data.
class Needy : public Component {
public:
    static constexpr std::string_view TypeName = "Needy";
    // Scene data names an object, but the handle wants a component, so the target must carry a
    // Linker. The table below has a case where it does not.
    Handle<Linker> Partner;
    static void Describe(TypeBuilder& b) {
        // With the Required flag, leaving Partner out is a loading problem and not just an empty
        // handle.
        b.Field("Partner", &Needy::Partner, engine::FieldFlags::Required);
    }
};

// Shared by the harness options and by the direct SceneProblems call, so both know the same two
// types.
void RegisterTestTypes(engine::ComponentRegistry& registry) {
    registry.Register<Linker>();
    registry.Register<Needy>();
}

SceneHarness::Options TestOptions() {
    SceneHarness::Options options;
    options.registerTypes = RegisterTestTypes;
    // Prefab names such as "prefabs/Lamp" are looked up beneath this folder.
    options.contentRoot = DRAVENTA_FIXTURES_DIR "/content";
    return options;
}

// One faulty scene and the fragments its problem text must contain. The fragments are matched
// separately, so their order in the message does not matter.
struct BadInput {
    std::string name;
    std::string scene;
    std::vector<std::string> mustMention;
    friend void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }
};

class LoaderErrors : public testing::TestWithParam<BadInput> {};

TEST_P(LoaderErrors, NameFileObjectAndField) {
    std::vector<std::string> problems =
        testing_support::SceneProblems(GetParam().scene, RegisterTestTypes);
    // Exactly one problem is wanted: a follow-up complaint caused by the first would fail here. It
    // is an ASSERT because the loop below reads problems[0].
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem reported" : problems[0]);
    for (const std::string& text : GetParam().mustMention)
        EXPECT_NE(problems[0].find(text), std::string::npos) << problems[0];
}

// The number cases sit at different limits. 1e400 is too large even for a double and fails while
// parsing, whereas 1e300 fits a double but not a float, whose largest value is about 3.4e38.
// 4294967296 is 2^32, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were
// simply cut to 32 bits. Indexes in messages count from zero, so the second entry of Others is
// 'Others[1]'. Cases that expect "inline scene:2:" contain a real newline to put the error on the
// second line.
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderErrors,
    testing::Values(
        BadInput{
            "UnknownType",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
            {"inline scene", "object 'A/B'", "component 'Nope'", "unknown component type"}},
        BadInput{"UnknownField",
                 R"({"objects": [{"name": "A", "components": [{"type": "Linker", "Sped": 2}]}]})",
                 {"object 'A'", "component 'Linker'", "field 'Sped'", "unknown field"}},
        BadInput{
            "WrongType",
            R"({"objects": [{"name": "A", "components": [{"type": "Linker", "Count": 1.5}]}]})",
            {"field 'Count'", "expected a 32-bit integer"}},
        BadInput{
            "WrongEnum",
            R"({"objects": [{"name": "A", "components": [{"type": "Linker", "Feeling": "Sad"}]}]})",
            {"field 'Feeling'", "unknown value 'Sad'"}},
        BadInput{"WrongVector",
                 R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                 {"object 'A'", "field 'position'", "3 numbers"}},
        BadInput{
            "MissingObject",
            R"({"objects": [{"name": "A", "components": [{"type": "Linker", "Others": ["A", "Ghost"]}]}]})",
            {"field 'Others[1]'", "no object at path 'Ghost'"}},
        BadInput{
            "MissingComponentOnTarget",
            R"({"objects": [{"name": "A", "components": [{"type": "Needy", "Partner": "A"}]}]})",
            {"field 'Partner'", "has no Linker"}},
        BadInput{"RequiredUnset",
                 R"({"objects": [{"name": "A", "components": [{"type": "Needy"}]}]})",
                 {"component 'Needy'", "field 'Partner'", "required field is not set"}},
        BadInput{"MissingPrefab",
                 R"({"objects": [{"name": "A", "prefab": "prefabs/Nothing"}]})",
                 {"object 'A'", "field 'prefab'", "prefabs/Nothing"}},
        BadInput{"PrefabWithBadField",
                 R"({"objects": [{"prefab": "prefabs/Broken"}]})",
                 {"Broken.json", "object 'Broken'", "field 'Speed'"}},
        BadInput{"PrefabContainsItself",
                 R"({"objects": [{"prefab": "prefabs/Loop"}]})",
                 {"nested too deeply"}},
        BadInput{"UnsafePrefabPath",
                 R"({"objects": [{"name": "A", "prefab": "../secrets"}]})",
                 {"field 'prefab'"}},
        BadInput{"OverrideOfAMissingChild",
                 R"({"objects": [{"name": "Room"},
                     {"prefab": "prefabs/Lamp", "overrides": {"Shade": {"Linker": {"Count": 1}}}}]})",
                 {"object 'Lamp/Shade'", "no such object in the prefab"}},
        BadInput{"OverrideOfAMissingComponent",
                 R"({"objects": [{"name": "Room"},
                     {"prefab": "prefabs/Lamp", "overrides": {"": {"Needy": {"Partner": "Lamp"}}}}]})",
                 {"object 'Lamp'", "component 'Needy'", "no such component"}},
        BadInput{"OverrideWithoutPrefab",
                 R"({"objects": [{"name": "A", "overrides": {}}]})",
                 {"object 'A'", "field 'overrides'"}},
        BadInput{"UnknownObjectKey",
                 R"({"objects": [{"name": "A", "colour": 1}]})",
                 {"object 'A'", "unknown key 'colour'"}},
        BadInput{"MalformedJson",
                 "{\"objects\": [\n  {\"name\": \"A\",,}\n]}",
                 {"inline scene:2:", "malformed JSON"}},
        BadInput{"NumberBeyondDouble",
                 "{\"objects\": [\n  {\"name\": \"A\", \"position\": [0, 1e400, 0]}]}",
                 {"inline scene:2:", "field 'position'", "number overflow parsing '1e400'"}},
        BadInput{"NumberBeyondFloat",
                 R"({"objects": [{"name": "A", "position": [0, 1e300, 0]}]})",
                 {"object 'A'", "field 'position'", "out of the float range"}},
        BadInput{"IntegerBeyond32Bits",
                 R"({"objects": [{"name": "A", "layer": 4294967296}]})",
                 {"object 'A'", "field 'layer'", "out of the 32-bit range"}},
        BadInput{"HugeUnsignedInteger",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "Linker", "Count": 18446744073709551615}]}]})",
                 {"component 'Linker'", "field 'Count'", "out of the 32-bit range"}},
        BadInput{"NestedPrefabNamesAMissingSceneObject",
                 R"({"objects": [{"name": "Stand", "prefab": "prefabs/Stand"}]})",
                 {"Lamp.json", "object 'Lamp/Bulb'", "no object at path '/Room'"}},
        BadInput{"BytesAfterTheValue",
                 R"({"objects": []} {"objects": []})",
                 {"inline scene:1:", "expected end of input"}}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

TEST(SceneData, ReferencesResolveWithinScenesAndPrefabs) {
    SceneHarness harness(R"({"objects": [
        {"name": "Room", "components": [{"type": "Linker", "Target": "Room/Shelf[1]", "Others": ["Lamp", "Room"]}],
         "children": [{"name": "Shelf"}, {"name": "Shelf", "position": [2, 0, 0]}]},
        {"name": "Lamp", "prefab": "prefabs/Lamp", "position": [5, 0, 0]}]})",
                         TestOptions());
    auto& room = harness.Get<Linker>("Room");
    // Both shelves share a name, and [1] picks the second one, counting from zero. Only that one
    // stands at x = 2, so the position tells them apart.
    EXPECT_EQ(room.Target->transform().position(), glm::vec3(2, 0, 0));
    ASSERT_EQ(room.Others.size(), 2u);
    // Room names Lamp although Lamp comes later in the document, so references can only be
    // resolved once the objects exist.
    EXPECT_EQ(room.Others[0].Get(), &harness.Object("Lamp"));
    // The next two references come from the prefab's own data: one stays inside the instance, the
    // other reaches an object of the surrounding scene.
    EXPECT_EQ(harness.Get<Linker>("Lamp").Target.Get(), &harness.Object("Lamp/Bulb"));
    EXPECT_EQ(harness.Get<Linker>("Lamp/Bulb").Target.Get(), &harness.Object("Room"));
    // The scene's position moves the prefab's root to x = 5, and Bulb keeps its height of 1.5
    // above that root.
    EXPECT_EQ(harness.Object("Lamp/Bulb").transform().position(), glm::vec3(5, 1.5f, 0));
}

TEST(SceneData, ANestedPrefabReachesSceneObjectsReadAfterIt) {
    // The lamp inside the stand names "/Room", which the scene only reads after the stand.
    SceneHarness harness(R"({"objects": [{"name": "Stand", "prefab": "prefabs/Stand"}, {"name": "Room"}]})",
                         TestOptions());
    // The path now runs through two levels of prefab, yet the reference still ends at the scene's
    // own Room.
    EXPECT_EQ(harness.Get<Linker>("Stand/Lamp/Bulb").Target.Get(), &harness.Object("Room"));
}

TEST(SceneData, PrefabInstancesOverrideTheFieldsOfTheirComponents) {
    SceneHarness harness(
        R"({"objects": [{"name": "Room"}, {"name": "Lamp", "prefab": "prefabs/Lamp",
        "overrides": {"": {"Linker": {"Count": 5}}, "Bulb": {"Linker": {"Label": "glow", "Target": "Room"}}}}]})",
        TestOptions());
    EXPECT_EQ(harness.Get<Linker>("Lamp").Count, 5);
    // Overriding Count leaves the other fields of the same component alone, so Target still holds
    // what the prefab gave it.
    EXPECT_EQ(harness.Get<Linker>("Lamp").Target.Get(), &harness.Object("Lamp/Bulb"));
    EXPECT_EQ(harness.Get<Linker>("Lamp/Bulb").Label, "glow");
    EXPECT_EQ(harness.Get<Linker>("Lamp/Bulb").Target.Get(), &harness.Object("Room"));
    // Saving keeps the instance as a prefab reference with its overrides.
    nlohmann::json saved = engine::SceneWriter::WriteScene(harness.scene());
    // Index 1 is Lamp, because the writer keeps the order of the scene's objects.
    EXPECT_EQ(saved["objects"][1]["prefab"], "prefabs/Lamp");
    EXPECT_EQ(saved["objects"][1]["overrides"]["Bulb"]["Linker"]["Label"], "glow");
}

TEST(SceneData, WhatASceneAddsToAPrefabInstanceIsSavedWithIt) {
    SceneHarness harness(R"({"objects": [{"name": "Room"}, {"name": "Lamp", "prefab": "prefabs/Lamp",
        "components": [{"type": "Needy", "Partner": "Lamp"}], "children": [{"name": "Cord"}]}]})",
                         TestOptions());
    const nlohmann::json saved = engine::SceneWriter::WriteScene(harness.scene());
    const nlohmann::json& lamp = saved["objects"][1];
    // Needy alone is written. The Linker that came with the prefab is left out, since the prefab
    // reference already brings it back on loading.
    ASSERT_EQ(lamp["components"].size(), 1u) << lamp.dump();
    EXPECT_EQ(lamp["components"][0]["type"], "Needy");
    // Likewise only Cord is listed, not the prefab's own Bulb.
    ASSERT_EQ(lamp["children"].size(), 1u) << lamp.dump();
    EXPECT_EQ(lamp["children"][0]["name"], "Cord");
}

TEST(SceneData, InstantiatedPrefabWakesAndABrokenOneLeavesNothing) {
    // Room has to exist because the lamp's Bulb refers to it.
    SceneHarness harness(R"({"objects": [{"name": "Room"}]})", TestOptions());
    GameObject* lamp =
        harness.scene().Instantiate("prefabs/Lamp", glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->activeInHierarchy());
    // Counted after the lamp was added, so the lamp and its children belong to the baseline.
    size_t before = harness.scene().AllObjects().size();
    // Has to exist before the failing call, whose problem is reported through the log while the
    // call itself returns null.
    engine::LogCapture log;
    EXPECT_EQ(harness.scene().Instantiate("prefabs/Broken"), nullptr);
    // Compares the count after a full step, so that the settled scene is judged and not the moment
    // the call returned.
    harness.Step();
    EXPECT_EQ(harness.scene().AllObjects().size(), before);
    EXPECT_TRUE(log.Contains("field 'Speed'"));
}

TEST(SceneData, CloneCopiesFieldsAndKeepsOutsideReferences) {
    SceneHarness harness(R"({"objects": [{"name": "Room"},
        {"name": "Cat", "components": [{"type": "Linker", "Count": 3, "Target": "Room", "Others": ["Cat/Tail"]}],
         "children": [{"name": "Tail"}]}]})",
                         TestOptions());
    GameObject* copy = harness.scene().Clone(harness.Object("Cat"));
    ASSERT_NE(copy, nullptr);
    auto* linker = copy->GetComponent<Linker>();
    EXPECT_EQ(linker->Count, 3);
    // Room lies outside the copied tree, so the copy points to the same object as the original.
    EXPECT_EQ(linker->Target.Get(), &harness.Object("Room"));
    // Cat/Tail lies inside the copied tree, so the copy must point to its own Tail. The parent
    // tells the two apart: the original Tail hangs under the original Cat.
    EXPECT_EQ(linker->Others[0]->transform().parent(), &copy->transform());
}

}  // namespace
