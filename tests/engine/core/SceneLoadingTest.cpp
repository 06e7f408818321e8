#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneLoading, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    engine::Runtime runtime({DRAVENTA_FIXTURES_DIR "/content", 1});
    game::InstallGame(runtime);
    ASSERT_TRUE(runtime.scenes().LoadNow("ColorTest"));
    runtime.scenes().activeScene()->CreateGameObject("Survivor");
    auto load = runtime.scenes().LoadSceneAsync("ColorTest");
    load->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) runtime.Tick(0.02f);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(runtime.activeScene()->Find("Survivor"), nullptr);
    load->allowSceneActivation = true;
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
    EXPECT_NE(problems[0].find("scenes/Missing"), std::string::npos);
    auto load = runtime.scenes().LoadSceneAsync("../ColorTest");
    for (int i = 0; i < 3; ++i) runtime.Tick(0.02f);
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "ColorTest");
}

}  // namespace
