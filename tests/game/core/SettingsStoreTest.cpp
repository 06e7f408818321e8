/*
 * Fixes how settings are stored and read back: booleans, string arrays, dates, typed keys and an
 * attached file. Many tests write through one form of access and read through a plainer one, which
 * pins the stored text or number as well as the round trip. That matters because values already
 * saved by players must stay readable. A fallback stands in for an absent key, whereas a stored
 * value that cannot be understood gives a fixed result of its own.
 */
#include "game/core/SettingsStore.h"

#include "engine/calendar/DateTimeFormat.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/SettingsKeys.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using game::SettingsStore;
namespace keys = game::SettingsKeys;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Collects log lines, so that tests can count errors and compare messages.
    engine::LogCapture log_;
};

TEST_F(SettingsStoreTest, BooleansAreOneOrZero) {
    EXPECT_TRUE(SettingsStore::SetBool("flag", true));
    EXPECT_EQ(SettingsStore::GetInt("flag"), 1);
    EXPECT_TRUE(SettingsStore::GetBool("flag"));
    SettingsStore::SetBool("flag", false);
    // The key exists with the value 0, so the fallback of 5 is not used.
    EXPECT_EQ(SettingsStore::GetInt("flag", 5), 0);
    SettingsStore::SetInt("two", 2);
    // Just 1 reads as true. The stored 2 is false even though the fallback is true, because a
    // fallback applies to absent keys.
    EXPECT_FALSE(SettingsStore::GetBool("two", true));
    EXPECT_TRUE(SettingsStore::GetBool("absent", true));
    EXPECT_FALSE(SettingsStore::GetBool("absent"));
    EXPECT_FALSE(SettingsStore::SetBool("", true));
}

TEST_F(SettingsStoreTest, StringArraysRoundTrip) {
    const std::vector<std::string> items = {"pet_sammy", "place_beach"};
    EXPECT_TRUE(SettingsStore::SetStringArray("items", items));
    // A header stands before the bar and the entries follow it without separators. Where pet_sammy
    // ends, after 9 characters, can therefore be known from the header alone.
    EXPECT_EQ(SettingsStore::GetString("items"), "AwkL|pet_sammyplace_beach");
    EXPECT_EQ(SettingsStore::GetStringArray("items"), items);
    EXPECT_TRUE(SettingsStore::SetStringArray("empty", std::vector<std::string>{}));
    // An empty array is still stored, as a header with nothing after the bar, so the key exists.
    EXPECT_EQ(SettingsStore::GetString("empty"), "Aw==|");
    EXPECT_TRUE(SettingsStore::GetStringArray("empty").empty());
    EXPECT_TRUE(SettingsStore::GetStringArray("absent").empty());
    // Neither an empty nor an absent array counts as corrupt.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, OverlongEntryFailsAndKeepsThePreviousValue) {
    // 255 characters is the longest entry accepted; the 256 below is the first length refused.
    const std::vector<std::string> longest = {std::string(255, 'a')};
    ASSERT_TRUE(SettingsStore::SetStringArray("items", longest));
    // The short first entry is valid on its own, yet one overlong entry rejects the whole array
    // and nothing is written.
    EXPECT_FALSE(SettingsStore::SetStringArray(
        "items", std::vector<std::string>{"b", std::string(256, 'b')}));
    EXPECT_TRUE(log_.Contains("Strings cannot be longer than 255 characters when setting items"));
    EXPECT_EQ(SettingsStore::GetStringArray("items"), longest);
}

TEST_F(SettingsStoreTest, CorruptArraysReadEmptyWithTheirLogLines) {
    // The cases are a malformed header, a header of another kind, and the two-entry header from
    // the round trip with the text of its first entry alone. That last one has 9 characters where
    // 9 + 11 = 20 are needed.
    const struct {
        const char* stored;
        const char* line;
    } cases[] = {
        {"Aw=|abc", "Corrupt preference file for items"},
        {"AQI=|ab", "items is not a string array"},
        {"AwkL|pet_sammy", "Corrupt preference file for items"},
    };
    for (const auto& c : cases) {
        // Clearing the log for each case lets the test demand exactly one line per corrupt value.
        log_.Clear();
        SettingsStore::SetString("items", c.stored);
        EXPECT_TRUE(SettingsStore::GetStringArray("items").empty()) << c.stored;
        ASSERT_EQ(log_.Entries().size(), 1u) << c.stored;
        EXPECT_EQ(log_.Entries()[0].message, c.line);
        EXPECT_EQ(log_.Entries()[0].level, engine::LogLevel::Error);
    }
}

TEST_F(SettingsStoreTest, DatesRoundTripInEachEncoding) {
    // The last field counts ticks of 100 nanoseconds, here 0.1234567 seconds, and shows which
    // encodings keep the fraction.
    const auto date = engine::DateTime::FromFields({2026, 12, 23, 4, 44, 13, 1'234'567}).value();
    SettingsStore::Set(keys::DateGameInstalledKey, date);
    // This key holds the tick count as decimal text, which loses nothing.
    EXPECT_EQ(SettingsStore::GetString("DateGameInstalledKey"), std::to_string(date.Ticks()));
    EXPECT_EQ(SettingsStore::Get(keys::DateGameInstalledKey), date);
    SettingsStore::Set(keys::DailyRewardStartDatePref, date);
    EXPECT_EQ(SettingsStore::GetString("DailyRewardStartTimePref"),
              "2026-12-23T04:44:13.1234567+00:00");
    EXPECT_EQ(SettingsStore::Get(keys::DailyRewardStartDatePref), date);
    SettingsStore::Set(keys::LastSavedTime, date);
    // This encoding puts the month first and stops at whole seconds, so the date read back is
    // 1,234,567 ticks earlier than the one stored.
    EXPECT_EQ(SettingsStore::GetString("LASTSAVEDTIME"), "12/23/2026 04:44:13");
    EXPECT_EQ(SettingsStore::Get(keys::LastSavedTime), date.AddTicks(-1'234'567));
}

TEST_F(SettingsStoreTest, AbsentDateReadsFallbackAndUnparsableReadsTickZero) {
    const auto now = engine::DateTime::FromFields({2030, 5, 6}).value();
    EXPECT_EQ(SettingsStore::Get(keys::DateGameInstalledKey).Ticks(), 0);
    EXPECT_EQ(SettingsStore::Get(keys::LastSavedTime, now), now);
    // Covers letters, trailing text, a negative count and a number too large for 64 bits. Each
    // must read as tick zero instead of a partly parsed value.
    for (const char* text : {"abc", "12x", "-5", "99999999999999999999", ""}) {
        SettingsStore::SetString("DateGameInstalledKey", text);
        EXPECT_TRUE(SettingsStore::Get(keys::DateGameInstalledKey).IsMinValue()) << text;
    }
    SettingsStore::SetString("LASTSAVEDTIME", "yesterday");
    // The fallback is not used here, because the key is present and merely unreadable; the log
    // names the key.
    EXPECT_TRUE(SettingsStore::Get(keys::LastSavedTime, now).IsMinValue());
    EXPECT_TRUE(log_.Contains("LASTSAVEDTIME"));
}

TEST_F(SettingsStoreTest, TypedKeysReadTheirDefaultsAndBuildFullNames) {
    EXPECT_TRUE(SettingsStore::Get(keys::SoundOnPref));
    EXPECT_EQ(SettingsStore::Get(keys::CoinsPrefsKey), 0);
    EXPECT_EQ(SettingsStore::Get(keys::PetName), "");
    SettingsStore::Set(keys::SoundOnPref, false);
    // The fallback of 7 would show if the typed key had written under another name.
    EXPECT_EQ(SettingsStore::GetInt("SoundOnPref", 7), 0);
    SettingsStore::Set(keys::LevelProgress("Garden1"), 0.75);
    // 0.75 is exact in binary, so the value can be compared without a tolerance.
    EXPECT_EQ(SettingsStore::GetFloat("level_progress_Garden1"), 0.75f);

    // Animal names are lower-cased in the key, so Red Fox becomes red fox, while achievement names
    // keep their case.
    EXPECT_EQ(keys::AnimalUnlocked("Red Fox").name, "animal_unlocked_red fox");
    EXPECT_EQ(keys::Achievement("achievementATM").name, "draventa_achievementATM");
    EXPECT_EQ(keys::DailyRewardDayDeliveredPref(3).name, "DailyRewardDayDeliveredPref_3");
    EXPECT_EQ(keys::HousePurchaseItemCurrent("Sofa_1").name, "HousePurchaseItemCurrent_Sofa_1");
    SettingsStore::Set(keys::HousePurchaseItemCurrent("Sofa_1"), "red_sofa");
    EXPECT_EQ(SettingsStore::Get(keys::HousePurchaseItemCurrent("Sofa_1")), "red_sofa");
    EXPECT_TRUE(SettingsStore::Has(keys::HousePurchaseItemCurrent("Sofa_1")));
}

TEST_F(SettingsStoreTest, AttachedFileStoreReceivesWritesAndSaves) {
    testing_support::TempDir dir;
    auto file = engine::PreferenceStore::OpenFile(dir.Path() / "settings.db");
    // The facade does not own the store; the test holds it and decides when it closes.
    SettingsStore::Attach(file.get());
    SettingsStore::Set(keys::CoinsPrefsKey, 40);
    EXPECT_TRUE(SettingsStore::Save());
    // The reset detaches the file store, so the coins can no longer be seen through the facade
    // although they have been saved.
    engine::ProcessState::Reset();
    EXPECT_FALSE(SettingsStore::Has(keys::CoinsPrefsKey));
    // Closes the first store, so that the 40 below is read from the file by a new one.
    file.reset();
    EXPECT_EQ(
        engine::PreferenceStore::OpenFile(dir.Path() / "settings.db")->GetInt("CoinsPrefsKey"), 40);
}

}  // namespace
