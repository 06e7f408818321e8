// Frames of play in the desktop client's renderer and UI painter (software GL under Xvfb in
// CI-like runs): the house playthrough plays its first 30 game seconds headless, then every
// measured frame steps the game with the script still playing, draws the scene, paints the UI and
// waits for the picture. Needs a display: run it as
// `xvfb-run -a -s '-screen 0 1280x720x24' bench_desktop_frame`. DRAVENTA_BENCH_SCENE and
// DRAVENTA_BENCH_SCRIPT name another scene and script (default: the house and its playthrough).
// Counters: the median draw calls per frame over the run, in all and of the scene and the UI, and
// the median number of scene items drawn (meshes per material, particles), which shows what a
// small device leaves out even where the calls stay the same.
// Arguments: whether the place's static meshes are merged (0 plays them unmerged, as before
// batching) and the device's memory in megabytes (1024 plays a low-memory device).

#include "engine/data/Resources.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/UiPainter.h"
#include "engine/device/DeviceInfo.h"
#include "engine/graphics/SceneView.h"
#include "engine/render/MeshBatcher.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "game/GameInstall.h"
#include "game/core/GameScriptSteps.h"
#include "game/core/Profile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr float kHeadlessFrame = 0.02f;
constexpr float kWarmUpSeconds = 30;
constexpr float kFrame = 1.0f / 60;

std::string Setting(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value ? value : fallback;
}

double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void PlayFrame(benchmark::State& state) {
    std::string problem;
    auto window = engine::DesktopWindow::Open({"Draventa bench", 1280, 720, true}, problem);
    if (!window) {
        state.SkipWithError(problem.c_str());
        return;
    }
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    game::InstallGame(runtime);
    auto profile = game::Profile::Open(runtime, std::nullopt, problem);
    if (!profile) {
        state.SkipWithError(problem.c_str());
        return;
    }
    engine::InputScript script;
    game::RegisterGameScriptSteps(script);
    const std::string scriptPath =
        Setting("DRAVENTA_BENCH_SCRIPT", DRAVENTA_CONTENT_DIR "/scripts/house-playthrough.jsonl");
    auto text = engine::Resources::ReadFile(scriptPath);
    if (!text || !script.Parse(*text, scriptPath, problem)) {
        state.SkipWithError(("the script cannot be played: " + problem).c_str());
        return;
    }
    engine::DeviceInfo::Of(runtime.services()).memoryMb = static_cast<int>(state.range(1));
    if (!runtime.scenes().LoadNow(Setting("DRAVENTA_BENCH_SCENE", "Game"))) {
        state.SkipWithError("the scene did not load");
        return;
    }
    if (state.range(0) == 0)
        for (auto* batcher : runtime.activeScene()->FindObjectsOfType<engine::MeshBatcher>())
            batcher->batchOnStart = false;
    runtime.input().SetScreenSize(glm::vec2(window->DrawableSize()));
    for (float played = 0; played < kWarmUpSeconds; played += kHeadlessFrame) {
        script.Tick(runtime, kHeadlessFrame);
        runtime.Tick(kHeadlessFrame);
    }
    engine::GlRenderer renderer;
    engine::UiPainter painter(*window);
    std::vector<int> sceneCalls, uiCalls, allCalls, sceneItems;
    for (auto _ : state) {
        if (!window->PumpEvents(runtime.input())) break;
        script.Tick(runtime, kFrame);
        runtime.Tick(kFrame);
        engine::Scene& scene = *runtime.activeScene();
        engine::SceneView view = engine::CollectSceneView(scene);
        sceneItems.push_back(static_cast<int>(view.items.size()));
        sceneCalls.push_back(renderer.Draw(view.items, view.settings, window->DrawableSize()));
        uiCalls.push_back(painter.Paint(scene, nullptr));
        allCalls.push_back(sceneCalls.back() + uiCalls.back());
        window->ReadPixels();  // waits for the frame to finish
    }
    state.counters["draw_calls"] = Median(allCalls);
    state.counters["scene_draw_calls"] = Median(sceneCalls);
    state.counters["ui_draw_calls"] = Median(uiCalls);
    state.counters["scene_items"] = Median(sceneItems);
}
BENCHMARK(PlayFrame)
    ->ArgNames({"batched", "memory_mb"})
    ->Args({0, 4096})
    ->Args({1, 4096})
    ->Args({1, 1024})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace
