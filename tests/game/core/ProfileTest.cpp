#include "game/core/Profile.h"

#include "engine/runtime/Runtime.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(Profile, SettingsAreSavedAtEverySceneChangeAndWhenTheRunEnds) {
    testing_support::TempDir dir;
    {
        engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
        std::string problem;
        ASSERT_TRUE(game::Profile::Open(runtime, dir.Path(), problem)) << problem;
        game::SettingsStore::SetInt("CoinsPrefsKey", 40);
        runtime.scenes().Activate(runtime.CreateScene("Next"));
        EXPECT_EQ(
            engine::PreferenceStore::OpenFile(dir.Path() / "settings.db")->GetInt("CoinsPrefsKey"),
            40);
        game::SettingsStore::SetInt("CoinsPrefsKey", 55);
    }
    EXPECT_EQ(
        engine::PreferenceStore::OpenFile(dir.Path() / "settings.db")->GetInt("CoinsPrefsKey"), 55);
    // The facade no longer points at the closed store.
    EXPECT_EQ(game::SettingsStore::GetInt("CoinsPrefsKey"), 0);
}

TEST(Profile, AFolderThatCannotBeMadeIsReported) {
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    std::string problem;
    EXPECT_FALSE(
        game::Profile::Open(runtime, std::filesystem::path("/proc/no/such/profile"), problem));
    EXPECT_NE(problem.find("/proc/no/such/profile"), std::string::npos);
}

}  // namespace
