// 1,000 boxes falling on a floor for 600 fixed steps: through the engine (scene data, Rigidbody
// and BoxCollider components, transforms written back every step) against the same scene built
// with bare Bullet calls.

#include "bench/SceneFromJson.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 10;  // boxes per row, per column and per layer
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;

// Spreads the index over a grid, x fastest, then z, then the layer: box 123 has x 3, z 2, layer 1
// and stands at (-2.4, 1.7, -3.6). Boxes of size 1 start 0.2 apart sideways and 0.1 apart in
// height, so none overlap at the start.
glm::vec3 BoxPosition(int i) {
    int x = i % kSide, z = (i / kSide) % kSide, y = i / (kSide * kSide);
    return {(x - kSide / 2) * 1.2f, 0.6f + y * 1.1f, (z - kSide / 2) * 1.2f};
}

nlohmann::json BoxScene() {
    nlohmann::json objects = nlohmann::json::array();
    // A floor of height 1 centred at -0.5 has its top at y = 0, 0.1 below the lowest boxes.
    objects.push_back(bench_support::Object("Floor", {0, -0.5f, 0},
                                            {{{"type", "BoxCollider"}, {"Size", {60, 1, 60}}}}));
    for (int i = 0; i < kSide * kSide * kSide; ++i)
        objects.push_back(bench_support::Object(
            "Box", BoxPosition(i), {{{"type", "Rigidbody"}}, {{"type", "BoxCollider"}}}));
    return {{"objects", objects}};
}

void EngineBoxes(benchmark::State& state) {
    nlohmann::json scene = BoxScene();
    for (auto _ : state) {
        // Building the scene and tearing it down are kept out of the time, so only the steps
        // count.
        state.PauseTiming();
        auto runtime = bench_support::RunScene(scene);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) runtime->Tick(kStep);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    // An inverted rate is time per step: 3 iterations make 1,800 steps, so 9 s in all would show
    // as 5 ms.
    state.counters["per_step"] = benchmark::Counter(
        state.iterations() * kSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same world with bare calls: the engine's default friction and angular drag.
struct BareWorld {
    // The order of these members matters: the world holds pointers to the ones above it, and
    // members are destroyed in reverse, so the world goes before its solver, broadphase and
    // dispatcher.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(30, 0.5f, 30)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btRigidBody>> boxes;

    BareWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        floor.setFriction(0.6f);
        world.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // Every box has the same shape and a mass of 1, so one inertia (1/6 about each axis)
        // serves them all.
        btVector3 inertia;
        boxShape.calculateLocalInertia(1, inertia);
        // Bullet scales the spin by (1 - damping)^step. Solving for a factor of 1 / (1 + 0.02 *
        // 0.05) per step gives a damping of about 0.0488.
        float angularDamping = 1 - std::pow(1 / (1 + kStep * 0.05f), 1 / kStep);
        for (int i = 0; i < kSide * kSide * kSide; ++i) {
            glm::vec3 p = BoxPosition(i);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            info.m_friction = 0.6f;
            info.m_angularDamping = angularDamping;
            boxes.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(boxes.back().get());
        }
    }
    // The boxes are the last member and so are freed first; they must leave the world while its
    // pointers to them still hold.
    ~BareWorld() {
        for (auto& box : boxes) world.removeRigidBody(box.get());
        world.removeCollisionObject(&floor);
    }
};

void BareBulletBoxes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<BareWorld>();
        state.ResumeTiming();
        // With 0 substeps Bullet takes the given time as one whole step, neither saving up a
        // remainder nor splitting it.
        for (int i = 0; i < kSteps; ++i) bare->world.stepSimulation(kStep, 0, kStep);
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = benchmark::Counter(
        state.iterations() * kSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(EngineBoxes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareBulletBoxes)->Unit(benchmark::kMillisecond)->Iterations(3);
