#include "common/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Every shipped scene that navigates starts from its baked mesh; a scene or prefab changed
// without rebaking builds at runtime again, which this catches.
TEST(BakedNavMeshCurrency, EveryShippedSceneThatNavigatesHasACurrentBakedMesh) {
    RunOptions options;
    options.loadObjectsPerFrame = 250;  // as the headless runner that bakes them
    int navigating = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(options.content / "scenes")) {
        const std::string scene = entry.path().stem().string();
        std::string problem;
        std::unique_ptr<GameSession> session = GameSession::Start(options, scene, problem);
        ASSERT_TRUE(session) << scene << ": " << problem;
        engine::Scene& started = *session->runtime().activeScene();
        auto* world = started.FindSystem<engine::NavigationWorld>();
        if (!world || !world->Navigates()) continue;
        ++navigating;
        EXPECT_TRUE(world->UsesBakedMesh())
            << "content/navmesh/" << scene
            << ".navmesh is missing or out of date; run scripts/bake-navmeshes and commit it";
    }
    EXPECT_GT(navigating, 0);
}

}  // namespace
