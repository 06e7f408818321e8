// 10,000 raycasts against 2,000 static colliders (boxes and spheres): through the engine's
// Physics::Raycast against bare Bullet ray tests on the same world.

#include "bench/SceneFromJson.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

constexpr int kColliders = 2000;
constexpr int kCasts = 10000;
constexpr float kReach = 60;

struct Layout {
    // origins[i] and directions[i] make one ray. Directions have length 1, so the reach is a
    // distance in world units.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> origins, directions;
};

// Built on the first call and kept, so both benchmarks get the very same colliders and rays. The
// seed is fixed, and a draw added or moved here changes everything drawn after it.
const Layout& TheLayout() {
    static const Layout layout = [] {
        Layout l;
        engine::Random random(7);
        for (int i = 0; i < kColliders; ++i)
            l.positions.push_back({random.Range(-50.0f, 50.0f), random.Range(0.0f, 10.0f),
                                   random.Range(-50.0f, 50.0f)});
        for (int i = 0; i < kCasts; ++i) {
            l.origins.push_back({random.Range(-50.0f, 50.0f), random.Range(0.0f, 10.0f),
                                 random.Range(-50.0f, 50.0f)});
            glm::vec3 d(random.Range(-1.0f, 1.0f), random.Range(-0.2f, 0.2f),
                        random.Range(-1.0f, 1.0f));
            // A vector near zero has no usable direction, and normalising an exact zero would give
            // NaN. (0.005, 0, 0.005), about 0.007 long, becomes the x axis instead.
            l.directions.push_back(glm::length(d) > 0.01f ? glm::normalize(d) : glm::vec3(1, 0, 0));
        }
        return l;
    }();
    return layout;
}

void SetCastCounter(benchmark::State& state) {
    // Time per single ray: 100 iterations are 1,000,000 casts, so 2 s in all would show as 2 us.
    state.counters["per_cast"] = benchmark::Counter(
        state.iterations() * kCasts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EngineRaycasts(benchmark::State& state) {
    const Layout& layout = TheLayout();
    nlohmann::json objects = nlohmann::json::array();
    // Even indices are boxes and odd ones spheres; the bare world must alternate the same way to
    // stay comparable.
    for (int i = 0; i < kColliders; ++i)
        objects.push_back(bench_support::Object(
            "C", layout.positions[i], {{{"type", i % 2 ? "SphereCollider" : "BoxCollider"}}}));
    auto runtime = bench_support::RunScene({{"objects", objects}});
    // One frame runs before the timed loop, which keeps its start-up work out of the figures.
    runtime->Tick(0.02f);
    const engine::Scene& scene = *runtime->activeScene();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCasts; ++i)
            hits += engine::Physics::Raycast(scene, layout.origins[i], layout.directions[i], kReach)
                        .has_value();
    }
    // Keeps the compiler from dropping casts whose results nothing else would need.
    benchmark::DoNotOptimize(hits);
    // Hits per pass over all the rays. The two benchmarks should be compared on this too:
    // differing counts mean that they did not do the same work.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    SetCastCounter(state);
}

void BareBulletRaycasts(benchmark::State& state) {
    const Layout& layout = TheLayout();
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    btSphereShape sphere(0.5f);
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < kColliders; ++i) {
        auto object = std::make_unique<btCollisionObject>();
        // The two shapes have no common pointer type for the conditional, so one side is cast to
        // the base class.
        object->setCollisionShape(i % 2 ? static_cast<btCollisionShape*>(&sphere) : &box);
        glm::vec3 p = layout.positions[i];
        // Set before the object is added, since the world computes its bounds for the broadphase
        // from this transform on adding.
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(object));
    }
    world.stepSimulation(0.02f, 0, 0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCasts; ++i) {
            // Bullet wants two end points, not a direction and a length.
            glm::vec3 o = layout.origins[i], e = o + layout.directions[i] * kReach;
            btVector3 from(o.x, o.y, o.z), to(e.x, e.y, e.z);
            // A callback remembers its closest hit, so each ray needs a fresh one; a reused one
            // would ignore anything farther than an earlier hit.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            world.rayTest(from, to, callback);
            hits += callback.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    SetCastCounter(state);
    // The world holds bare pointers and outlives the vector, which is declared after it, so the
    // objects are taken out first.
    for (auto& object : objects) world.removeCollisionObject(object.get());
}

}  // namespace

BENCHMARK(EngineRaycasts)->Unit(benchmark::kMillisecond);
BENCHMARK(BareBulletRaycasts)->Unit(benchmark::kMillisecond);
