// Loading generated scenes of 5,000 and 10,000 objects, every one with a collider, on the default
// engine set-up (physics and navigation on) until the first frame has run, against a bare JSON
// parse of the same text in the same run; and frame dispatch over 10,000 updating components.
// The "x_parse" counter of a load is its time over the bare parse's.

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// Counts its updates: the cheapest possible frame callback, so the benchmark measures dispatch.
class Counter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Counter";
    int updates = 0;
    void Update() override { ++updates; }
};

constexpr int kPropsPerRow = 70;
constexpr int kPartsPerProp = 4;

// Props of five objects each (a box and four parts), all with box colliders, in rows on one
// walkable floor.
std::string GeneratedScene(int objects) {
    const int props = objects / (kPartsPerProp + 1);
    const int rows = props / kPropsPerRow + 1;
    nlohmann::json roots = nlohmann::json::array();
    roots.push_back({{"name", "Floor"},
                     {"position", {kPropsPerRow / 2.0, -0.1, rows / 2.0}},
                     {"scale", {kPropsPerRow + 2, 0.2, rows + 2}},
                     {"components", {{{"type", "BoxCollider"}, {"Walkable", true}}}}});
    for (int i = 0; i < props - 1; ++i) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < kPartsPerProp; ++c)
            children.push_back({{"name", "Part" + std::to_string(c)},
                                {"position", {c * 0.2, 0.6, 0}},
                                {"scale", {0.1, 0.1, 0.1}},
                                {"components", {{{"type", "BoxCollider"}}}}});
        roots.push_back({{"name", "Prop" + std::to_string(i)},
                         {"position", {i % kPropsPerRow, 0.25, i / kPropsPerRow}},
                         {"rotation", {0, i % 360, 0}},
                         {"scale", {0.5, 0.5, 0.5}},
                         {"tag", "Prop"},
                         {"components", {{{"type", "BoxCollider"}}}},
                         {"children", children}});
    }
    // The floor stands in for the last prop, so the count is exact.
    for (int c = 0; c < kPartsPerProp; ++c)
        roots.push_back({{"name", "Marker" + std::to_string(c)},
                         {"position", {c, 0.05, -0.5}},
                         {"components", {{{"type", "BoxCollider"}, {"IsTrigger", true}}}}});
    return nlohmann::json({{"objects", roots}}).dump();
}

double SecondsOfBareParse(const std::string& text) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BareJsonParse(benchmark::State& state) {
    const std::string text = GeneratedScene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BareJsonParse)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void LoadScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const std::string text = GeneratedScene(objects);
    const double parse = SecondsOfBareParse(text);
    engine::Runtime runtime({".", 1});
    engine::InstallEngine(runtime);
    double loading = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The document is freed inside the measured span, as the bare parse's is.
        std::unique_ptr<engine::Scene> scene;
        {
            std::string problem;
            auto document = engine::Resources::ParseJson(text, "bench", &problem);
            std::vector<std::string> problems;
            scene = runtime.BuildScene("Bench", *document, "bench", problems);
        }
        if (!scene || scene->AllObjects().size() != static_cast<size_t>(objects)) {
            state.SkipWithError("the generated scene did not load");
            break;
        }
        runtime.scenes().Activate(std::move(scene));
        runtime.Tick(0.02f);
        loading += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        runtime.scenes().Activate(runtime.CreateScene("Empty"));
        runtime.Tick(0.02f);
        state.ResumeTiming();
    }
    if (state.iterations() > 0)
        state.counters["x_parse"] = loading / static_cast<double>(state.iterations()) / parse;
}
BENCHMARK(LoadScene)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void UpdateDispatch(benchmark::State& state) {
    engine::Runtime runtime({".", 1});
    engine::InstallEngine(runtime, {false, false, false});
    auto scene = runtime.CreateScene("Bench");
    for (int i = 0; i < 10000; ++i) scene->CreateGameObject("Counter").AddComponent<Counter>();
    runtime.scenes().Activate(std::move(scene));
    runtime.Tick(0.02f);
    for (auto _ : state) runtime.activeScene()->Update();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(UpdateDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
