// Merging the house's static meshes (its walls, floors and furniture, as the house's layout
// has them) under one batcher, against a plain memcpy of the merged vertex and index bytes in
// the same run. The "x_memcpy" counter is the merge's best time over the copy's best (the goal: at
// most 4); best times keep the figure steady on a machine shared with other work.

#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The house scene's batched groups under one batcher that merges only when asked.
nlohmann::json HouseStaticMeshes() {
    auto text = engine::Resources::ReadFile(DRAVENTA_CONTENT_DIR "/prefabs/house/HouseLayout.json");
    if (!text) throw std::runtime_error("the house layout cannot be read");
    nlohmann::json house = nlohmann::json::parse(*text);
    nlohmann::json groups = nlohmann::json::array();
    for (nlohmann::json& object : house["children"]) {
        bool batched = false;
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            batched = batched || component.value("type", "") == "MeshBatcher";
        if (!batched) continue;
        object.erase("components");
        groups.push_back(object);
    }
    nlohmann::json root = {
        {"name", "Static"}, {"components", {{{"type", "MeshBatcher"}}}}, {"children", groups}};
    return {{"objects", {root}}};
}

// A runtime with the game's types running the document (the house's objects carry game parts).
std::unique_ptr<engine::Runtime> RunScene(const nlohmann::json& document) {
    auto runtime =
        std::make_unique<engine::Runtime>(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1});
    game::InstallGame(*runtime);
    std::vector<std::string> problems;
    auto scene = runtime->BuildScene("Bench", document, "house static meshes", problems);
    if (!scene) throw std::runtime_error(problems.empty() ? "scene failed" : problems.front());
    runtime->scenes().Activate(std::move(scene));
    return runtime;
}

size_t MergedBytes(const engine::MeshBatcher& batcher) {
    size_t bytes = 0;
    for (const auto& result : batcher.batchedResults) {
        const engine::Mesh& mesh = *result->GetComponent<engine::MeshRenderer>()->sharedMesh();
        bytes += mesh.positions.size() * sizeof(glm::vec3) +
                 mesh.normals.size() * sizeof(glm::vec3) + mesh.uvs.size() * sizeof(glm::vec2) +
                 mesh.lightmapUvs.size() * sizeof(glm::vec2) +
                 mesh.colors.size() * sizeof(glm::vec4) + mesh.indices.size() * sizeof(uint32_t);
    }
    return bytes;
}

double BestCopySeconds(size_t bytes) {
    std::vector<char> from(bytes, 1), to(bytes);
    double best = 1e9;
    for (int round = 0; round < 50; ++round) {
        auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

void BatchHouse(benchmark::State& state) {
    const nlohmann::json document = HouseStaticMeshes();
    double merging = 1e9;
    size_t bytes = 0;
    size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = RunScene(document);
        engine::MeshBatcher* batcher =
            runtime->activeScene()->FindObjectOfType<engine::MeshBatcher>();
        state.ResumeTiming();
        auto start = Clock::now();
        batcher->Batch();
        merging = std::min(merging, std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        bytes = MergedBytes(*batcher);
        vertices = 0;
        for (const auto& result : batcher->batchedResults)
            vertices +=
                result->GetComponent<engine::MeshRenderer>()->sharedMesh()->positions.size();
        runtime.reset();
        state.ResumeTiming();
    }
    const double copy = BestCopySeconds(bytes);
    state.counters["merged_vertices"] = static_cast<double>(vertices);
    state.counters["merged_bytes"] = static_cast<double>(bytes);
    state.counters["memcpy_us"] = copy * 1e6;
    state.counters["merge_us"] = merging * 1e6;
    state.counters["x_memcpy"] = merging / copy;
}
// Each round rebuilds the scene untimed, so a short timed span keeps the whole run brief.
BENCHMARK(BatchHouse)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace
