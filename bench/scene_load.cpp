// Loading a generated 5,000-object scene through the scene loader, against a bare JSON parse of
// the same text, and frame dispatch over 10,000 updating components.

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Counts its updates: the cheapest possible frame callback, so the benchmark measures dispatch.
class Counter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Counter";
    int updates = 0;
    void Update() override { ++updates; }
};

std::string GeneratedScene(int objects) {
    nlohmann::json roots = nlohmann::json::array();
    for (int i = 0; i < objects / 5; ++i) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 4; ++c)
            children.push_back(
                {{"name", "Part" + std::to_string(c)},
                 {"position", {c * 0.5, 1, 0}},
                 {"components", {{{"type", "Rotator"}, {"DegreesPerSecond", {0, c * 10, 0}}}}}});
        roots.push_back({{"name", "Prop" + std::to_string(i)},
                         {"position", {i % 70, 0, i / 70}},
                         {"rotation", {0, i % 360, 0}},
                         {"tag", "Prop"},
                         {"children", children}});
    }
    return nlohmann::json({{"objects", roots}}).dump();
}

void BareJsonParse(benchmark::State& state) {
    std::string text = GeneratedScene(5000);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BareJsonParse)->Unit(benchmark::kMillisecond);

void LoadScene(benchmark::State& state) {
    std::string text = GeneratedScene(5000);
    engine::Runtime runtime({".", 1});
    engine::InstallEngine(runtime, {false, false, false});
    for (auto _ : state) {
        std::string problem;
        auto document = engine::Resources::ParseJson(text, "bench", &problem);
        std::vector<std::string> problems;
        auto scene = runtime.BuildScene("Bench", *document, "bench", problems);
        if (!scene || scene->AllObjects().size() != 5000) {
            state.SkipWithError("the generated scene did not load");
            break;
        }
        scene->Awaken();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadScene)->Unit(benchmark::kMillisecond);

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
