/*
 * Loads scenes from fixture files through a real Runtime and checks when the new scene replaces
 * the running one. An asynchronous load advances only as the runtime ticks, builds objects within
 * a budget per frame, stops at 0.9 until activation is allowed, and then swaps scenes. A load that
 * fails, at once or after several frames, must leave the old scene active.
 */
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneLoading, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    engine::Runtime runtime({DRAVENTA_FIXTURES_DIR "/content", 1});
    game::InstallGame(runtime);
    ASSERT_TRUE(runtime.scenes().LoadNow("ColorTest"));
    // The same scene is loaded twice, so its name cannot tell old from new. This object is not in
    // the file and marks the running copy.
    runtime.scenes().activeScene()->CreateGameObject("Survivor");
    auto load = runtime.scenes().LoadSceneAsync("ColorTest");
    load->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) runtime.Tick(0.02f);
    // Five ticks are enough to finish building; progress then holds at 0.9 however often the
    // runtime ticks.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(runtime.activeScene()->Find("Survivor"), nullptr);
    load->allowSceneActivation = true;
    // A single tick after permission is enough to activate the scene and drop the old one.
    runtime.Tick(0.02f);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(runtime.activeScene()->Find("Survivor"), nullptr);
    EXPECT_NE(runtime.activeScene()->Find("Red"), nullptr);
}

TEST(SceneLoading, ABadSceneLeavesTheCurrentOneRunning) {
    engine::Runtime runtime({DRAVENTA_FIXTURES_DIR "/content", 1});
    game::InstallGame(runtime);
    ASSERT_TRUE(runtime.scenes().LoadNow("ColorTest"));
    std::vector<std::string> problems;
    EXPECT_FALSE(runtime.scenes().LoadNow("Missing", &problems));
    ASSERT_EQ(problems.size(), 1u);
    // The problem text has to name the scene that could not be found.
    EXPECT_NE(problems[0].find("scenes/Missing"), std::string::npos);
    // A name that contains a parent directory fails too, even though a scene called ColorTest
    // exists.
    auto load = runtime.scenes().LoadSceneAsync("../ColorTest");
    for (int i = 0; i < 3; ++i) runtime.Tick(0.02f);
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "ColorTest");
}

TEST(SceneLoading, AsyncProgressRisesWithTheObjectsBuiltAcrossFrames) {
    engine::Runtime runtime({DRAVENTA_FIXTURES_DIR "/content", 1});
    game::InstallGame(runtime);
    ASSERT_TRUE(runtime.scenes().LoadNow("ColorTest"));
    runtime.scenes().SetAsyncBudget({.objectsPerFrame = 1});
    auto load = runtime.scenes().LoadSceneAsync("Rows");
    std::vector<float> seen;
    // The frame limit keeps a load that never finishes from hanging the test.
    for (int frame = 0; frame < 20 && !load->isDone(); ++frame) {
        runtime.Tick(0.02f);
        seen.push_back(load->progress());
        if (!load->isDone()) {
            // Until the load is done, the partly built scene must not become the active one.
            EXPECT_EQ(runtime.scenes().activeSceneName(), "ColorTest");
        }
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    // Six top-level objects of 3, 3, 3, 3, 3 and 2 objects: one per frame, then activation.
    const std::vector<float> expected = {
        0.9f * 3 / 17, 0.9f * 6 / 17, 0.9f * 9 / 17, 0.9f * 12 / 17, 0.9f * 15 / 17, 0.9f, 1.0f};
    // Stops here on a length mismatch, since the loop below indexes both lists.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    engine::Scene* scene = runtime.activeScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Rows");
    EXPECT_EQ(scene->AllObjects().size(), 17u);
}

TEST(SceneLoading, AProblemFoundAfterSeveralFramesKeepsTheRunningScene) {
    engine::Runtime runtime({DRAVENTA_FIXTURES_DIR "/broken-content", 1});
    game::InstallGame(runtime);
    runtime.scenes().Activate(runtime.CreateScene("Start"));
    // With one object per frame the load is already several frames old when it meets the problem.
    runtime.scenes().SetAsyncBudget({.objectsPerFrame = 1});
    auto load = runtime.scenes().LoadSceneAsync("BrokenTail");
    for (int frame = 0; frame < 10 && !load->isDone(); ++frame) runtime.Tick(0.02f);
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "Start");
}

}  // namespace
