/*
 * Runs the reward calendar from a stored start date. Start either records that date and schedules
 * the first reward or schedules a check, which compares the elapsed time with each calendar day
 * and the stored delivery flags. Due entries go to a routine that gives them one by one, while
 * entries already delivered only get their tick. Two flags guard the check: started_ says that the
 * start date is usable, delivering_ that a routine is still working through its list.
 */
#include "game/frontend/DailyRewardsHandler.h"

#include "engine/calendar/WallClock.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ClickSound.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/StartUI.h"
#include "platform/analytics/Analytics.h"

#include <charconv>
#include <string>

namespace game {
namespace {

using Type = DailyRewardsHandler::RewardTypeEnum;

// Delays of the scheduled steps, in game seconds.
constexpr float kFirstRewardDelay = 3;
constexpr float kCheckDelay = 2;
constexpr float kHideAfterFirstReward = 8;
constexpr float kHideAfterDelivery = 6;
// How far the tile's highlight grows and how long each half of its pulse takes.
constexpr float kHighlightDepth = 4;
constexpr float kHighlightSeconds = 1;

void ShowMenuItems(bool show) {
    if (StartUI* menu = StartUI::Instance()) menu->ShowHideGameItems(show);
}

// Text without leading digits, or a number too large for 32 bits, leaves the result at 0; "5000"
// gives 5000.
std::int32_t Amount(std::string_view text) {
    std::int32_t amount = 0;
    std::from_chars(text.data(), text.data() + text.size(), amount);
    return amount;
}

}  // namespace

const std::array<DailyRewardsHandler::RewardDay, 15> DailyRewardsHandler::Calendar = {{
    {0, {"Sammy", Type::Pet}},
    {1, {"NerdGlasses", Type::Accessory}},
    {2, {"5000", Type::Coins}},
    {3, {"25", Type::Diamonds}},
    {4, {"Panda", Type::Pet}},
    {5, {"Crown", Type::Accessory}},
    {6, {"Oreo", Type::Pet}},
    {7, {"Toon Glasses Pink", Type::Accessory}},
    {8, {"Ginger", Type::Pet}},
    {9, {"TopHat", Type::Accessory}},
    {11, {"Ducky", Type::Pet}},
    {13, {"Tiger", Type::Pet}},
    {15, {"Ziggy", Type::Pet}},
    {17, {"SpookyCat", Type::Pet}},
    {20, {"Panther", Type::Pet}},
}};

// The scheduled steps are started by name through Invoke, so the operation names here must match
// the strings used there.
void DailyRewardsHandler::Describe(engine::TypeBuilder& b) {
    b.Field("DailyRewardPanel", &DailyRewardsHandler::DailyRewardPanel)
        .Field("RewardPanels", &DailyRewardsHandler::RewardPanels)
        .Field("ParticleEffect", &DailyRewardsHandler::ParticleEffect)
        .Field("RewardCollectClip", &DailyRewardsHandler::RewardCollectClip)
        .Operation("ShowRewardsPanel", &DailyRewardsHandler::ShowRewardsPanel)
        .Operation("HideRewardsPanel", &DailyRewardsHandler::HideRewardsPanel)
        .Operation("GiveFirstReward", &DailyRewardsHandler::GiveFirstReward)
        .Operation("CheckForRewards", &DailyRewardsHandler::CheckForRewards);
}

void DailyRewardsHandler::Start() {
    const auto& key = SettingsKeys::DailyRewardStartDatePref;
    // The raw text is tested first to tell a missing date from an unreadable one. Only a missing
    // date starts a new calendar.
    if (SettingsStore::GetString(key.name).empty()) {
        DailyRewardStartDate = engine::WallClock::Now();
        SettingsStore::Set(key, DailyRewardStartDate);
        started_ = true;
        Invoke("GiveFirstReward", kFirstRewardDelay);
        return;
    }
    DailyRewardStartDate = SettingsStore::Get(key);
    // started_ stays false here, so later checks return at once and the stored text is not
    // overwritten.
    if (DailyRewardStartDate.IsMinValue()) {
        engine::Log::Errorf("Setting \"{}\" is not a date; the daily rewards wait while it is kept",
                            key.name);
        return;
    }
    started_ = true;
    Invoke("CheckForRewards", kCheckDelay);
}

void DailyRewardsHandler::ShowRewardsPanel() {
    OpenWindow();
    CheckForRewards();
}

// Kept apart from ShowRewardsPanel, which also runs a check: the check and GiveReward open the
// window themselves and would otherwise call back into the check.
void DailyRewardsHandler::OpenWindow() {
    ShowMenuItems(false);
    if (engine::GameObject* panel = DailyRewardPanel.Get()) panel->SetActive(true);
}

void DailyRewardsHandler::HideRewardsPanel() {
    if (engine::GameObject* panel = DailyRewardPanel.Get()) panel->SetActive(false);
    ShowMenuItems(true);
    if (engine::GameObject* effect = ParticleEffect.Get()) effect->SetActive(false);
}

void DailyRewardsHandler::GiveFirstReward() {
    GiveReward(0);
    PlayCelebration();
    Invoke("HideRewardsPanel", kHideAfterFirstReward);
}

void DailyRewardsHandler::CheckForRewards() {
    // A running delivery hands out its own list; a second list would give those rewards again.
    if (!started_ || delivering_) return;
    // UTC ticks keep a change of time zone or daylight saving from moving the due times. The
    // fraction is kept: 36 hours give 1.5 days.
    const double elapsedDays =
        static_cast<double>(engine::WallClock::Now().UtcTicks() - DailyRewardStartDate.UtcTicks()) /
        engine::DateTime::TicksPerDay;
    std::vector<int> due;
    std::vector<int> delivered;
    for (int i = 0; i < static_cast<int>(Calendar.size()); ++i) {
        const int day = Calendar[i].Day;
        // The comparison is strict, so at 1.5 days the entries for days 0 and 1 are due and day 2
        // is not. The lists hold calendar indices, not days: index 10 is day 11.
        if (!(elapsedDays > day)) continue;
        if (SettingsStore::Get(SettingsKeys::DailyRewardDayDeliveredPref(day)))
            delivered.push_back(i);
        else
            due.push_back(i);
    }
    if (!due.empty()) {
        OpenWindow();
        // Set before the routine starts, so that opening the window during a delivery cannot build
        // a second list from entries still waiting their turn.
        delivering_ = true;
        StartRoutine(DeliverRewards(std::move(due)));
    }
    // Ticks are written only while the window is open. A scheduled check that finds nothing due
    // leaves a closed window alone; opening it later runs the check again.
    const engine::GameObject* panel = DailyRewardPanel.Get();
    if (panel && panel->activeSelf())
        for (int i : delivered) SetTileTitle(i, TickChar);
}

// Takes the list by value because the coroutine outlives the call that started it. Three due
// rewards are given at about 0, 1 and 2 seconds, delivering_ clears at 3 and the window closes at
// 9.
engine::Routine DailyRewardsHandler::DeliverRewards(std::vector<int> due) {
    PlayCelebration();
    for (int i : due) {
        GiveReward(i);
        if (auto* analytics = context().services.Find<platform::Analytics>())
            analytics->RecordEvent("reward", {{"day", "day_" + std::to_string(Calendar[i].Day)}});
        co_await engine::WaitForSeconds(1);
    }
    engine::Log::Info("Daily rewards delivered");
    delivering_ = false;
    Invoke("HideRewardsPanel", kHideAfterDelivery);
}

// Records, grants and shows one entry; index must be a valid position in Calendar. Opening the
// window for each reward brings it back if the player closed it during the delivery.
void DailyRewardsHandler::GiveReward(int index) {
    const RewardDay& entry = Calendar[index];
    // The flag is keyed by day, not by index, so inserting or reordering entries does not shift
    // the flags of the others.
    SettingsStore::Set(SettingsKeys::DailyRewardDayDeliveredPref(entry.Day), true);
    OpenWindow();
    const RewardItem& item = entry.Reward;
    switch (item.RewardType) {
        case Type::Pet:
            ItemUnlocks::SaveUnlocked(std::string(ItemUnlocks::PetPrefix) + std::string(item.Name),
                                      true);
            break;
        case Type::Accessory:
            ItemUnlocks::SaveUnlocked(std::string(ItemUnlocks::AccsPrefix) + std::string(item.Name),
                                      true);
            break;
        case Type::Coins:
            ItemUnlocks::AddCoins(Amount(item.Name));
            break;
        case Type::Diamonds:
            ItemUnlocks::AddDiamonds(Amount(item.Name));
            break;
    }
    if (item.RewardType == Type::Coins || item.RewardType == Type::Diamonds) {
        // The delivery flag and the new total reach the disk together.
        SettingsStore::Save();
        if (StartUI* menu = StartUI::Instance()) menu->UpdateCoinsUI();
    }
    AnimateTile(index);
}

// Old particles are cleared before the effect is activated, so a repeated celebration does not
// begin with leftovers.
void DailyRewardsHandler::PlayCelebration() {
    engine::GameObject* effect = ParticleEffect.Get();
    if (!effect) return;
    for (engine::ParticleSystem* particles :
         effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Clear();
    effect->SetActive(true);
}

// Only the display depends on the tile: the reward is already recorded when this runs, so a
// missing tile loses just the sound and the tick. With a tile, both come after the first half of
// the pulse, one second in.
void DailyRewardsHandler::AnimateTile(int index) {
    if (index >= static_cast<int>(RewardPanels.size()) || !RewardPanels[index].Get()) return;
    engine::GameObject& tile = *RewardPanels[index].Get();
    engine::TweenManager& tweens = scene().tweens();
    tweens.Value(0, kHighlightDepth, kHighlightSeconds, [](float) {}, &tile)
        .OnComplete([this, index, &tweens, &tile] {
            if (ClickSound* sound = RewardCollectClip.Get()) sound->PlayButtonClick();
            tweens.Value(kHighlightDepth, 0, kHighlightSeconds,
                         [this, index](float) { SetTileTitle(index, TickChar); }, &tile);
        });
}

// A missing tile, label or text component is passed over silently, so an incomplete panel does not
// stop a delivery.
void DailyRewardsHandler::SetTileTitle(int index, std::string_view title) {
    if (index >= static_cast<int>(RewardPanels.size())) return;
    engine::GameObject* tile = RewardPanels[index].Get();
    engine::Transform* label =
        tile ? engine::GameExtensions::FindChildByName(tile->transform(), "TitleText") : nullptr;
    if (engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr)
        text->SetText(std::string(title));
}

}  // namespace game
