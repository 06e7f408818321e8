// Path queries on a generated house-sized navigation mesh (24 x 16 m, four rooms joined by
// doorways, furniture): microseconds per query between random points on the mesh, through the
// engine's navigation world (Recast build, Detour path and straight-path queries).

#include "bench/SceneFromJson.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

nlohmann::json Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                   bool walkable = false) {
    return bench_support::Object(
        name, position,
        {{{"type", "BoxCollider"}, {"Size", {size.x, size.y, size.z}}, {"Walkable", walkable}}});
}

nlohmann::json House() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Box("Floor", {0, -0.5f, 0}, {24, 1, 16}, true));
    // Outer walls.
    objects.push_back(Box("North", {0, 1.25f, 8}, {24, 2.5f, 0.2f}));
    objects.push_back(Box("South", {0, 1.25f, -8}, {24, 2.5f, 0.2f}));
    objects.push_back(Box("East", {12, 1.25f, 0}, {0.2f, 2.5f, 16}));
    objects.push_back(Box("West", {-12, 1.25f, 0}, {0.2f, 2.5f, 16}));
    // A wall across the middle with two doorways, and one along it with one doorway per half.
    objects.push_back(Box("MidA", {-8, 1.25f, 0}, {8, 2.5f, 0.2f}));
    objects.push_back(Box("MidB", {2, 1.25f, 0}, {8, 2.5f, 0.2f}));
    objects.push_back(Box("MidC", {10.5f, 1.25f, 0}, {3, 2.5f, 0.2f}));
    objects.push_back(Box("SplitA", {0, 1.25f, 4.5f}, {0.2f, 2.5f, 7}));
    objects.push_back(Box("SplitB", {0, 1.25f, -4.5f}, {0.2f, 2.5f, 7}));
    // Furniture.
    engine::Random random(3);
    for (int i = 0; i < 24; ++i) {
        glm::vec3 at(random.Range(-11.0f, 11.0f), 0.4f, random.Range(-7.0f, 7.0f));
        objects.push_back(
            Box("Furniture", at, {random.Range(0.5f, 2.0f), 0.8f, random.Range(0.5f, 2.0f)}));
    }
    return {{"settings", {{"navigation", {{"cellSize", 0.15}, {"agentRadius", 0.3}}}}},
            {"objects", objects}};
}

void HousePathQueries(benchmark::State& state) {
    auto runtime = bench_support::RunScene(House());
    const engine::Scene& scene = *runtime->activeScene();
    engine::Random random(11);
    std::vector<glm::vec3> points;
    while (points.size() < 512) {
        glm::vec3 guess(random.Range(-11.5f, 11.5f), 0.5f, random.Range(-7.5f, 7.5f));
        if (auto on = engine::NavMesh::SamplePosition(scene, guess, 1)) points.push_back(*on);
    }
    size_t corners = 0, queries = 0;
    for (auto _ : state) {
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            engine::NavMeshPath path =
                engine::NavMesh::CalculatePath(scene, points[i], points[i + 1]);
            corners += path.corners.size();
            ++queries;
        }
    }
    benchmark::DoNotOptimize(corners);
    state.counters["corners_per_path"] =
        static_cast<double>(corners) / static_cast<double>(queries);
    state.counters["per_query"] = benchmark::Counter(
        static_cast<double>(queries), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(HousePathQueries)->Unit(benchmark::kMicrosecond);
