/*
 * Loads a scene full of nested records, saves it, loads the result and saves again, expecting the
 * two saved documents to be equal. Both passes go through one helper that builds the scene in a
 * runtime and writes it back to JSON. The component types have to be registered with the runtime
 * before the first load, since the scene names them by type.
 */
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneWriter.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace {

// Scene data that fills the record fields (click lists, materials, animator graphs, clips).
constexpr const char* kKitScene = R"({"objects": [
    {"name": "Menu"},
    {"name": "Play", "components": [{"type": "Button", "interactable": false, "onClick": [
        {"target": "Menu", "operation": "Play", "argument": 2},
        {"target": "Menu", "operation": "Name", "argument": "Rex"},
        {"target": "Menu", "operation": "Volume", "argument": 0.5},
        {"target": "Menu", "operation": "Sound", "argument": true},
        {"target": "Menu", "operation": "Close"}]}]},
    {"name": "Cat", "components": [
        {"type": "MeshRenderer", "mesh": "primitive:capsule", "lightmapIndex": 2,
         "materials": [{"name": "Fur", "color": [1, 0.5, 0, 1], "texture": "textures/fur.png",
                        "floats": {"_Gloss": 0.25}, "colors": {"_Rim": "#00FF00"}}]},
        {"type": "Animator", "defaultState": "idle",
         "parameters": [{"name": "move_speed"}, {"name": "trigger_idle", "type": "Trigger"}],
         "states": [{"name": "idle", "length": 2, "events": [{"time": 1, "operation": "Step"}]},
                    {"name": "walk", "loop": false}],
         "transitions": [{"from": "idle", "to": "walk", "hasExitTime": true, "exitTime": 0.5,
             "conditions": [{"parameter": "move_speed", "mode": "Greater", "threshold": 0.1}]}]},
        {"type": "Animation", "playAutomatically": false, "clips": [{"name": "wag",
            "wrapMode": "PingPong", "tracks": [{"path": "Tail", "property": "Rotation",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 30, 0]}]}]}]},
        {"type": "OnScreenButton", "Target": "Menu", "PressMessage": "Jump", "Key": "space"},
        {"type": "CameraFilter", "effect": "Drunk", "intensity": 0.5},
        {"type": "WaypointMover", "waypoints": ["Menu", "Play"], "loop": true}
    ], "children": [{"name": "Tail"}]}
]})";

nlohmann::json LoadAndSave(engine::Runtime& runtime, const nlohmann::json& document) {
    // Gathers the load problems into one text, so a failed build prints its reasons. The check is
    // an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value; a failed build therefore yields null JSON instead of dereferencing an empty scene.
    std::vector<std::string> problems;
    auto scene = runtime.BuildScene("Kit", document, "kit scene", problems);
    std::string all;
    for (const auto& problem : problems) all += problem + "\n";
    EXPECT_TRUE(scene) << all;
    return scene ? engine::SceneWriter::WriteScene(*scene) : nlohmann::json();
}

TEST(RecordRoundTripTest, FilledRecordFieldsSaveAndLoadTheSame) {
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    engine::RegisterEngineComponents(runtime.registry());
    // The handwritten scene is not compared directly, because saving may spell the same data
    // differently, such as a "#00FF00" colour. The first save settles the form, and the second
    // must reproduce it.
    nlohmann::json once = LoadAndSave(runtime, nlohmann::json::parse(kKitScene));
    nlohmann::json twice = LoadAndSave(runtime, once);
    EXPECT_EQ(once, twice);
    // Equality alone would also hold if both saves dropped the same field, so the click list is
    // checked against the source: object 1 is "Play" and its only component is the button.
    const auto& onClick = once["objects"][1]["components"][0]["onClick"];
    ASSERT_EQ(onClick.size(), 5u);
    EXPECT_EQ(onClick[0]["argument"], 2);
    EXPECT_EQ(onClick[2]["argument"], 0.5);
    // The fifth entry was written without an argument and must stay that way, not turn into 0,
    // false or empty text.
    EXPECT_TRUE(onClick[4]["argument"].is_null());
}

}  // namespace
