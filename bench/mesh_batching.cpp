// Merging the house's static meshes (its walls, floors and furniture, as the house's layout
// has them) under one batcher, against a plain memcpy of the merged vertex and index bytes in
// the same run. The "x_memcpy" counter is the merge's best time over the copy's best (the goal: at
// most 4); best times keep the figure steady on a machine shared with other work.
//
// The copy runs in every round next to the merge, into a destination allocated in that round,
// as the merge allocates its result: both then meet the same caches and the same allocator after
// the scene is rebuilt. "x_memcpy_hot" compares with a copy repeated between two buffers that
// stay in the cache, a bound no merge into new memory can reach.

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
#include <memory>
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

double CopySeconds(const std::vector<char>& from) {
    auto start = Clock::now();
    std::unique_ptr<char[]> to(new char[from.size()]);
    std::memcpy(to.get(), from.data(), from.size());
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double BestHotCopySeconds(size_t bytes) {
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
    double copying = 1e9;
    std::vector<char> from;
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
        from.resize(MergedBytes(*batcher), 1);
        copying = std::min(copying, CopySeconds(from));
        vertices = 0;
        for (const auto& result : batcher->batchedResults)
            vertices +=
                result->GetComponent<engine::MeshRenderer>()->sharedMesh()->positions.size();
        runtime.reset();
        state.ResumeTiming();
    }
    const double hotCopy = BestHotCopySeconds(from.size());
    state.counters["merged_vertices"] = static_cast<double>(vertices);
    state.counters["merged_bytes"] = static_cast<double>(from.size());
    state.counters["memcpy_us"] = copying * 1e6;
    state.counters["merge_us"] = merging * 1e6;
    state.counters["x_memcpy"] = merging / copying;
    state.counters["memcpy_hot_us"] = hotCopy * 1e6;
    state.counters["x_memcpy_hot"] = merging / hotCopy;
}
// Each round rebuilds the scene untimed, so a short timed span keeps the whole run brief.
BENCHMARK(BatchHouse)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace
