// Frame time and draw calls of a place in the desktop renderer (software GL under Xvfb in CI-like
// runs). Needs a display: run it as `xvfb-run -a -s '-screen 0 1280x720x24' bench_desktop_frame`.
// DRAVENTA_BENCH_SCENE names the scene (default: the house, "Game").

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/graphics/SceneView.h"
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void RenderFrame(benchmark::State& state) {
    std::string problem;
    auto window = engine::DesktopWindow::Open({"Draventa bench", 1280, 720, true}, problem);
    if (!window) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const char* scene = std::getenv("DRAVENTA_BENCH_SCENE");
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    game::InstallGame(runtime);
    if (!runtime.scenes().LoadNow(scene ? scene : "Game")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    runtime.input().SetScreenSize(glm::vec2(window->DrawableSize()));
    runtime.Tick(1.0f / 60);
    engine::GlRenderer renderer;
    int drawCalls = 0;
    size_t items = 0;
    for (auto _ : state) {
        engine::SceneView view = engine::CollectSceneView(*runtime.activeScene());
        items = view.items.size();
        drawCalls = renderer.Draw(view.items, view.settings, window->DrawableSize());
        window->ReadPixels();  // waits for the frame to finish
    }
    state.counters["draw_calls"] = drawCalls;
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
