/*
 * Checks when a profile's settings reach its file: at a scene change, at the end of a run, at once
 * for an unlock, and after a short delay for other writes. Results are read through a newly opened
 * store on the same file, because the values in memory would look right even if nothing had been
 * saved. The kill test needs a real child process, since a normal exit would save on the way out.
 */
#include "game/core/Profile.h"

#include "engine/core/ProcessState.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

TEST(Profile, SettingsAreSavedAtEverySceneChangeAndWhenTheRunEnds) {
    testing_support::TempDir dir;
    {
        // The runtime lives inside this block, so the closing brace is the end of the run.
        engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
        std::string problem;
        ASSERT_TRUE(game::Profile::Open(runtime, dir.Path(), problem)) << problem;
        game::SettingsStore::SetInt("CoinsPrefsKey", 40);
        // Nothing calls Save here; changing the scene is what writes the 40.
        runtime.scenes().Activate(runtime.CreateScene("Next"));
        EXPECT_EQ(
            engine::PreferenceStore::OpenFile(dir.Path() / "settings.db")->GetInt("CoinsPrefsKey"),
            40);
        game::SettingsStore::SetInt("CoinsPrefsKey", 55);
    }
    // The 55 was set after the last scene change, so the end of the runtime must have written it.
    EXPECT_EQ(
        engine::PreferenceStore::OpenFile(dir.Path() / "settings.db")->GetInt("CoinsPrefsKey"), 55);
    // The facade no longer points at the closed store.
    EXPECT_EQ(game::SettingsStore::GetInt("CoinsPrefsKey"), 0);
}

TEST(Profile, AFolderThatCannotBeMadeIsReported) {
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    std::string problem;
    // Directories cannot be created under /proc, even by root, so opening fails whoever runs the
    // test.
    EXPECT_FALSE(
        game::Profile::Open(runtime, std::filesystem::path("/proc/no/such/profile"), problem));
    EXPECT_NE(problem.find("/proc/no/such/profile"), std::string::npos);
}

// Runs a profile in a child process that earns coins, unlocks a place, earns more coins, plays
// on for some real seconds and is then killed; returns what the file holds afterwards.
std::pair<int, bool> CoinsAndGardenAfterAKill(float secondsBeforeTheKill) {
    testing_support::TempDir dir;
    // The child reports through this pipe that its run is over. It is made before the fork so that
    // both processes hold its ends.
    int ready[2];
    // A count of -1 matches neither expected number of coins, so a run that could not be set up
    // fails the test.
    if (pipe(ready) != 0) return {-1, false};
    const pid_t child = fork();
    if (child == 0) {
        engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
        std::string problem;
        game::Profile::Open(runtime, dir.Path(), problem);
        runtime.scenes().Activate(runtime.CreateScene("Place"));
        // The unlock that follows carries these 5 coins to disk with it. The 10 added afterwards
        // bring the total to 15 but have to wait for the paced flush.
        game::ItemUnlocks::AddCoins(5);
        game::ItemUnlocks::SaveUnlocked("place_garden", true);
        game::ItemUnlocks::AddCoins(10);
        runtime.Run(secondsBeforeTheKill, 0.02f);
        (void)!write(ready[1], "k", 1);
        // Keeps the child and its runtime alive until the kill. Returning would destroy the
        // runtime, which saves the settings and would hide a lost write.
        pause();
        _exit(0);
    }
    char signal = 0;
    // Blocks until the child's byte arrives, so the kill cannot cut the run short.
    const bool childReady = read(ready[0], &signal, 1) == 1;
    kill(child, SIGKILL);
    // SIGKILL takes effect asynchronously; waiting makes sure that the child is gone before its
    // file is opened.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    if (!childReady) return {-1, false};
    auto file = engine::PreferenceStore::OpenFile(dir.Path() / "settings.db");
    engine::ProcessState::Reset();  // read as a new process would
    // The facade gets a plain pointer while this function keeps ownership, so it is detached again
    // before the file store goes out of scope.
    game::SettingsStore::Attach(file.get());
    const std::pair<int, bool> held = {game::ItemUnlocks::GetNumCoins(),
                                       game::ItemUnlocks::CheckUnlocked("place_garden")};
    game::SettingsStore::Attach(nullptr);
    return held;
}

TEST(Profile, AKilledRunKeepsItsUnlockAndLosesAtMostTwoSecondsOfOtherWrites) {
    // One second is less than the flush delay, so just the 5 coins saved with the unlock survive.
    const auto early = CoinsAndGardenAfterAKill(1.0f);
    EXPECT_TRUE(early.second) << "the unlock reached the disk at once";
    EXPECT_EQ(early.first, 5) << "the coins after the unlock waited for the paced flush";
    const auto late = CoinsAndGardenAfterAKill(2.5f);
    EXPECT_TRUE(late.second);
    EXPECT_EQ(late.first, 15) << "two seconds later the paced flush has them";
}

}  // namespace
