/*
 * Checks that saving a scene loses nothing that loading can bring back. Each sample document is
 * loaded, saved, loaded again and saved again, and the two saved forms must match. The sample pass
 * also gathers the type names it meets, and the later pass over the registry relies on that set
 * for components that cannot stand alone.
 */
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneWriter.h"
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Loads a document into a fresh scene and writes it back; empty with the problems on failure.
nlohmann::json LoadAndSave(engine::Runtime& runtime, const nlohmann::json& document,
                           const std::string& name) {
    std::vector<std::string> problems;
    auto scene = runtime.BuildScene("RoundTrip", document, name, problems);
    std::string all;
    for (const auto& problem : problems) all += problem + "\n";
    // EXPECT and not ASSERT, since an ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(scene) << all;
    return scene ? engine::SceneWriter::WriteScene(*scene) : nlohmann::json();
}

// Compares the two saved forms and not the input, because a hand-written document may differ from
// the writer's layout and still mean the same.
void ExpectStableRoundTrip(engine::Runtime& runtime, const nlohmann::json& document,
                           const std::string& name) {
    nlohmann::json once = LoadAndSave(runtime, document, name);
    nlohmann::json twice = LoadAndSave(runtime, once, name);
    EXPECT_EQ(once, twice) << name;
}

// Walks objects and arrays to any depth, so components of nested children count too. Any string
// under a "type" key is taken, whatever object holds it.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (auto it = node.find("type"); it != node.end() && it->is_string())
            types.insert(it->get<std::string>());
        for (const auto& [key, value] : node.items()) CollectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTypes(value, types);
    }
}

// Scene documents of the game and the round-trip samples, each with the content folder its
// prefabs come from.
std::vector<std::pair<fs::path, fs::path>> SampleScenes() {
    std::vector<std::pair<fs::path, fs::path>> files;
    const std::pair<fs::path, fs::path> folders[] = {
        {DRAVENTA_CONTENT_DIR "/scenes", DRAVENTA_CONTENT_DIR},
        {DRAVENTA_FIXTURES_DIR "/content/scenes", DRAVENTA_FIXTURES_DIR "/content"},
        {DRAVENTA_FIXTURES_DIR "/roundtrip", DRAVENTA_CONTENT_DIR},
    };
    for (const auto& [folder, content] : folders)
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") files.emplace_back(entry.path(), content);
    return files;
}

TEST(RoundTrip, EveryRegisteredTypeSavesAndLoadsTheSame) {
    std::set<std::string> inSamples;
    for (const auto& [file, content] : SampleScenes()) {
        // A new runtime for each file, because the content folder is fixed at construction and
        // differs between samples.
        engine::Runtime runtime({content, 1});
        game::InstallGame(runtime);
        std::string problem;
        auto text = engine::Resources::ReadFile(file);
        ASSERT_TRUE(text) << file;
        auto document = engine::Resources::ParseJson(*text, file.string(), &problem);
        ASSERT_TRUE(document) << problem;
        // Must run before the registry loop below, which looks its types up in this set.
        CollectTypes(*document, inSamples);
        ExpectStableRoundTrip(runtime, *document, file.string());
    }
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    game::InstallGame(runtime);
    for (const engine::ComponentType* type : runtime.registry().All()) {
        bool needsData = std::any_of(type->fields.begin(), type->fields.end(),
                                     [](const auto& f) { return f.required; });
        if (needsData) {
            // Types with required references round-trip through the sample scenes that use them.
            EXPECT_TRUE(inSamples.count(type->name)) << type->name << " appears in no sample scene";
            continue;
        }
        // The doubled braces matter: they make one-element arrays, giving one object "A" with one
        // component that has only its type set, so its fields keep their defaults.
        nlohmann::json document = {
            {"objects", {{{"name", "A"}, {"components", {{{"type", type->name}}}}}}}};
        ExpectStableRoundTrip(runtime, document, type->name);
    }
}

}  // namespace
