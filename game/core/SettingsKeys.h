#pragma once

#include "game/core/SettingKey.h"

/// Every key the game keeps in the settings store, with its type and default. Game code names
/// keys through these constants, never through string literals.
namespace game::SettingsKeys {

// Level play and scoring.

/// Best share of a scene's points ever reached, by scene name (only grows; can exceed 1).
inline constexpr SettingKeyFamily<float> LevelProgress{"level_progress_", 0.0f};
/// The first-visit tutorial was shown, or the tutorial scene was visited.
inline constexpr BoolKey Tutorial{"Tutorial", false};
/// 1 once the player opened the rating page from a place; read by the rating prompt.
inline constexpr IntKey RatedVersion{"RatingPromptRatedVersion", 0};
/// Coin balance.
inline constexpr IntKey CoinsPrefsKey{"CoinsPrefsKey", 0};
/// Diamond balance.
inline constexpr IntKey DiamondsPrefsKey{"DiamondsPrefsKey", 0};
/// The first-start gift of coins and diamonds was given.
inline constexpr BoolKey InitialFreeCoinsGivenKey{"initialFreeCoinsGivenKey", false};
/// When the game first ran (absent or unreadable: never stored).
inline constexpr DateKey DateGameInstalledKey{"DateGameInstalledKey", DateEncoding::Ticks};
/// An achievement was completed at least once, by achievement name.
inline constexpr SettingKeyFamily<bool> Achievement{"draventa_", false};
/// A collectable animal head was found, by animal name (lowered).
inline constexpr SettingKeyFamily<bool> AnimalUnlocked{"animal_unlocked_", false, true};

// Start menu, pets, shop and rewards.

/// Sound and music on.
inline constexpr BoolKey SoundOnPref{"SoundOnPref", true};
/// High quality (long draw distance).
inline constexpr BoolKey HDQualityPref{"HDQualityPref", true};
/// Name of the pet last chosen.
inline constexpr StringKey PetName{"PetName", ""};
/// Accessory last chosen, or "none".
inline constexpr StringKey CurrentAccessory{"CurrentAccessory", ""};
/// The player's name in multiplayer.
inline constexpr StringKey MultiplayerName{"MultiplayerName", ""};
/// The coins for rating the game were given.
inline constexpr BoolKey RateRewarded{"RateRewarded", false};
/// The owned-items list.
inline constexpr StringArrayKey ItemsPurchasedPrefs{"ItemsPurchasedPrefs"};
/// Day 1 of the daily reward calendar.
inline constexpr DateKey DailyRewardStartDatePref{"DailyRewardStartTimePref",
                                                  DateEncoding::RoundTrip};
/// The reward of a day (by day number) was delivered.
inline constexpr SettingKeyFamily<bool> DailyRewardDayDeliveredPref{"DailyRewardDayDeliveredPref_",
                                                                    false};
/// Item chosen for a house slot, by the slot object's name.
inline constexpr SettingKeyFamily<std::string_view> HousePurchaseItemCurrent{
    "HousePurchaseItemCurrent_", ""};

// Mini-games and the reward chest.

/// Score of the last swinging mini-game run.
inline constexpr IntKey LastScore{"lastScore", 0};
/// Best score of the swinging mini-game.
inline constexpr IntKey BestScore{"bestScore", 0};
/// Gems of the swinging mini-game.
inline constexpr IntKey AvailableGem{"availableGem", 0};
/// Best score of the jumping mini-game.
inline constexpr IntKey JumpScore{"Score", 0};
/// Sound muted in the jumping mini-game (1).
inline constexpr IntKey JumpMute{"Mute", 0};
/// When the reward chest was last paused or claimed (readers default to now).
inline constexpr DateKey LastSavedTime{"LASTSAVEDTIME", DateEncoding::DefaultText};
/// Seconds counted on the reward chest's timer.
inline constexpr FloatKey TimerReward{"TIMER_REWARD", 0.0f};

}  // namespace game::SettingsKeys
