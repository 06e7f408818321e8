/*
 * Takes the rating prompt through two app versions that share one in-memory store, so what the
 * first prompt object records is what the second one starts from. Both listeners raise the same
 * counter, which tells how often a prompt was asked for, and the recording share sheet tells which
 * page was opened.
 */
#include "engine/settings/PreferenceStore.h"
#include "platform/rating/LocalRatingPrompt.h"
#include "platform/share/RecordingShareSheet.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalRatingPromptTest, AsksAfterEnoughEventsAndNeverAgainInAVersionAnswered) {
    auto store = engine::PreferenceStore::InMemory();
    platform::RecordingShareSheet links;
    platform::LocalRatingPrompt prompt(*store, links, "1.0", "https://store.example/draventa");
    int prompts = 0;
    prompt.SetPromptListener([&prompts] { ++prompts; });
    for (int i = 0; i < platform::LocalRatingPrompt::EventsBeforePrompt; ++i)
        prompt.LogSignificantEvent();
    EXPECT_EQ(prompts, 1);
    prompt.MarkDeclinedThisVersion();
    for (int i = 0; i < 10; ++i) prompt.LogSignificantEvent();
    EXPECT_EQ(prompts, 1);

    platform::LocalRatingPrompt nextVersion(*store, links, "1.1", "https://store.example/draventa");
    nextVersion.SetPromptListener([&prompts] { ++prompts; });
    for (int i = 0; i < platform::LocalRatingPrompt::EventsBeforePrompt; ++i)
        nextVersion.LogSignificantEvent();
    // The total goes from 1 to 2: the answer given for 1.0 does not silence 1.1.
    EXPECT_EQ(prompts, 2);
    nextVersion.OpenRatingPage();
    EXPECT_EQ(links.openedUrls, std::vector<std::string>{"https://store.example/draventa"});
}

}  // namespace
