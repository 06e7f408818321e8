// The longest frame while a 5,000-object scene loads asynchronously through the scene manager
// with its default per-frame budget, including the frame that replaces the previous copy of the
// same scene. The goal is every frame under 50 ms.

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// 1,000 props of five objects each, with a mesh, a collider and a spinning part.
nlohmann::json GeneratedScene(int objects) {
    nlohmann::json roots = nlohmann::json::array();
    for (int i = 0; i < objects / 5; ++i) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 4; ++c)
            children.push_back({{"name", "Part" + std::to_string(c)},
                                {"position", {c * 0.5, 1, 0}},
                                {"components",
                                 {{{"type", "Rotator"}, {"DegreesPerSecond", {0, c * 10, 0}}},
                                  {{"type", "MeshRenderer"}, {"mesh", "primitive:box"}}}}});
        roots.push_back({{"name", "Prop" + std::to_string(i)},
                         {"position", {i % 70, 0, i / 70}},
                         {"components", {{{"type", "BoxCollider"}}}},
                         {"children", children}});
    }
    return {{"objects", roots}};
}

// A content folder holding the generated scene, removed at the end.
class BenchContent {
public:
    BenchContent() {
        root_ = std::filesystem::temp_directory_path() /
                ("draventa-bench-async-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "scenes");
        std::ofstream(root_ / "scenes" / "Big.json") << GeneratedScene(5000).dump();
    }
    ~BenchContent() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

void LongestFrameOfAsyncLoad(benchmark::State& state) {
    BenchContent content;
    engine::Runtime runtime({content.root(), 1});
    engine::InstallEngine(runtime);
    runtime.scenes().LoadNow("Big");
    double longest = 0;
    double frames = 0;
    for (auto _ : state) {
        auto load = runtime.scenes().LoadSceneAsync("Big");
        while (!load->isDone()) {
            const auto start = std::chrono::steady_clock::now();
            runtime.Tick(1.0f / 60.0f);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            longest = std::max(longest, ms);
            ++frames;
        }
        if (load->failed()) state.SkipWithError("the generated scene did not load");
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_per_load"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(LongestFrameOfAsyncLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
