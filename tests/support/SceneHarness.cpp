/*
 * Builds scenes from inline JSON on a real runtime, either to run them frame by frame or just to
 * list what is wrong with them. Both ways register the component types first, then parse the text,
 * then build. The harness turns a problem into a test failure, while SceneProblems returns it to
 * the caller.
 */
#include "tests/support/SceneHarness.h"

#include "engine/Engine.h"
#include "engine/data/Resources.h"
#include "engine/device/DeviceInfo.h"
#include "game/GameInstall.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {
namespace {

engine::RuntimeOptions HarnessRuntimeOptions(std::string contentRoot, uint64_t seed) {
    return engine::RuntimeOptions{std::move(contentRoot), seed};
}

}  // namespace

SceneHarness::SceneHarness(std::string_view sceneJson) : SceneHarness(sceneJson, Options{}) {}

SceneHarness::SceneHarness(std::string_view sceneJson, Options options)
    : runtime_(HarnessRuntimeOptions(options.contentRoot, options.seed)) {
    if (options.installGame)
        game::InstallGame(runtime_);
    else
        engine::RegisterEngineComponents(runtime_.registry());
    if (options.registerTypes) options.registerTypes(runtime_.registry());
    // This has to come before BuildScene, so that objects reading the device's memory as they
    // awaken see the chosen value.
    engine::DeviceInfo::Of(runtime_.services()).memoryMb = options.memoryMb;
    std::string problem;
    auto document = engine::Resources::ParseJson(std::string(sceneJson), "inline scene", &problem);
    if (!document) Fail(problem);
    std::vector<std::string> problems;
    auto built = runtime_.BuildScene(options.sceneName, *document, "inline scene", problems);
    if (!built) {
        std::string all;
        // Joins the problems one per line so that a single failure message shows them all.
        for (const auto& p : problems) all += p + "\n";
        Fail(all);
    }
    runtime_.scenes().Activate(std::move(built));
}

engine::GameObject& SceneHarness::Object(std::string_view path) {
    engine::GameObject* object = scene().FindByPath(path);
    if (!object) Fail("no object at " + std::string(path));
    return *object;
}

void SceneHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.Tick(kFrame);
}

void SceneHarness::RunSeconds(float seconds) {
    // Rounding guards against float error: a quotient just below 50 for one second still gives 50
    // frames, where truncation would give 49.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

// The failure is recorded on the test before the throw, and the throw keeps Object and Get from
// dereferencing null and the constructor from activating a missing scene.
void SceneHarness::Fail(const std::string& message) {
    ADD_FAILURE() << message;
    throw std::runtime_error(message);
}

// Text that does not parse comes back as a single problem. The built scene is dropped without
// being activated, and content comes from the fixtures folder instead of the harness's default.
std::vector<std::string> SceneProblems(
    std::string_view sceneJson,
    const std::function<void(engine::ComponentRegistry&)>& registerTypes) {
    engine::Runtime runtime(HarnessRuntimeOptions(DRAVENTA_FIXTURES_DIR "/content", 1));
    game::InstallGame(runtime);
    if (registerTypes) registerTypes(runtime.registry());
    std::string problem;
    auto document = engine::Resources::ParseJson(std::string(sceneJson), "inline scene", &problem);
    if (!document) return {problem};
    std::vector<std::string> problems;
    runtime.BuildScene("Test", *document, "inline scene", problems);
    return problems;
}

}  // namespace testing_support
