/*
 * Runs particle and trail components in a small scene and checks them against simulated time.
 * Tests advance the harness by seconds or single frames, then compare counts, ages and positions
 * with what rate, lifetime and speed predict. Tolerances absorb the rounding of time to whole
 * frames. Emitting and playing are separate states: a system can stop making particles while it
 * still counts as playing.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

TEST(ParticleSystemTest, OneShotEmitsForItsDurationThenDiesOut) {
    SceneHarness h(R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem",
        "duration": 1, "loop": false, "emissionRate": 50, "startLifetime": 0.5}]}]})",
                   SceneHarness::EngineOnly());
    auto& sparks = h.Get<engine::ParticleSystem>("Sparks");
    // 50 per second for 0.4 s gives 20 particles, and none has reached its 0.5 s lifetime yet.
    h.RunSeconds(0.4f);
    EXPECT_TRUE(sparks.isEmitting());
    EXPECT_NEAR(sparks.particleCount(), 20, 1);
    // Now at 1.1 s, past the 1 s duration. Particles born after about 0.6 s are still alive, so
    // the system keeps playing without emitting.
    h.RunSeconds(0.7f);
    EXPECT_FALSE(sparks.isEmitting());
    EXPECT_TRUE(sparks.isPlaying());
    // At 1.6 s even a particle born at the very end, around 1.0 s, has expired, and playing ends
    // with it.
    h.RunSeconds(0.5f);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST(ParticleSystemTest, ParticlesFlyAtTheirStartSpeedFromWhereTheyWereEmitted) {
    SceneHarness h(R"({"objects": [{"name": "Fountain", "position": [2, 1, 0], "components": [
        {"type": "ParticleSystem", "playOnAwake": false, "startSpeed": 4, "startLifetime": 2}]}]})",
                   SceneHarness::EngineOnly());
    auto& fountain = h.Get<engine::ParticleSystem>("Fountain");
    // Emits directly, without the system having been started.
    fountain.Emit(3);
    // Moving the emitter afterwards must not drag the particles along: distances below are
    // measured from the old position.
    h.Object("Fountain").transform().SetPosition({9, 9, 9});
    h.RunSeconds(0.5f);
    ASSERT_EQ(fountain.particles().size(), 3u);
    for (const engine::ParticleSystem::Particle& p : fountain.particles()) {
        EXPECT_NEAR(p.age, 0.5f, 0.03f);
        // Uses the particle's own age, so frame rounding does not matter: at age 0.5 it must be 4
        // * 0.5 = 2 units away, in a straight line at constant speed.
        EXPECT_NEAR(glm::distance(p.position, glm::vec3(2, 1, 0)), 4 * p.age, 1e-3f);
        EXPECT_GT(p.position.y, 1);
    }
    // Brings the total to 2.1 s, just over the 2 s lifetime.
    h.RunSeconds(1.6f);
    EXPECT_EQ(fountain.particleCount(), 0);
}

TEST(ParticleSystemTest, StopAndEmissionSwitchHaltNewParticles) {
    SceneHarness h(R"({"objects": [{"name": "Smoke", "components": [{"type": "ParticleSystem",
        "playOnAwake": false, "emissionRate": 100, "maxParticles": 30}]}]})",
                   SceneHarness::EngineOnly());
    auto& smoke = h.Get<engine::ParticleSystem>("Smoke");
    h.Step(5);
    EXPECT_FALSE(smoke.isPlaying());
    // Starts the system by message name, the route scene data can take, instead of calling the
    // method.
    h.Object("Smoke").SendMessage("Play");
    h.RunSeconds(0.5f);
    // 100 per second for 0.5 s would be 50, so the cap of 30 decides.
    EXPECT_EQ(smoke.particleCount(), 30);
    smoke.emissionEnabled = false;
    // No lifetime is set in the scene, so this wait relies on the default being short enough to
    // run out.
    h.RunSeconds(1.1f);
    EXPECT_EQ(smoke.particleCount(), 0);
    // Switching emission off only starves the system; it goes on playing until it is stopped.
    EXPECT_TRUE(smoke.isPlaying());
    smoke.Stop();
    EXPECT_FALSE(smoke.isPlaying());
}

TEST(TrailRendererTest, KeepsTheLastSecondsOfMovement) {
    SceneHarness h(R"({"objects": [{"name": "Kite", "components": [{"type": "TrailRenderer",
        "time": 0.5}]}]})",
                   SceneHarness::EngineOnly());
    auto& kite = h.Object("Kite").transform();
    for (int i = 0; i < 50; ++i) {
        // Moves before stepping, so the frame records the new position and the last point can
        // equal it exactly.
        kite.Translate({1, 0, 0});
        h.Step();
    }
    const auto& points = h.Get<engine::TrailRenderer>("Kite").points();
    // Of 50 moves only about the newer half remains, since older points drop out after 0.5 s.
    EXPECT_NEAR(static_cast<float>(points.size()), 26, 1);
    EXPECT_EQ(points.back().position, kite.position());
}

}  // namespace
