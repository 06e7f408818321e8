/*
 * Runs a chest timer that counts up to the required time, then waits for a claim. Update advances
 * time_ while timerOn_ is true; once the time is reached, the timer stops and the claim button
 * becomes usable. A claim resets and restarts the timer before paying out coins or diamonds. The
 * count is saved together with the clock time, so that loading can add the time spent away.
 */
#include "game/frontend/HourlyReward.h"

#include "engine/animation/Animator.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/StartUI.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

constexpr const char* kReadyText = "00:00:00";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) target->SetText(text);
}

}  // namespace

void HourlyReward::Describe(engine::TypeBuilder& b) {
    b.Field("rewardTimeInMinutes", &HourlyReward::rewardTimeInMinutes)
        .Field("reward4ScreenOn", &HourlyReward::reward4ScreenOn)
        .Field("progressBar", &HourlyReward::progressBar)
        .Field("timerText", &HourlyReward::timerText)
        .Field("displayTimerText", &HourlyReward::displayTimerText)
        .Field("chestAnimMain", &HourlyReward::chestAnimMain)
        .Field("chestAnimPage", &HourlyReward::chestAnimPage)
        .Field("claimRewardBtn", &HourlyReward::claimRewardBtn)
        .Field("chestUIDialog", &HourlyReward::chestUIDialog)
        .Field("coinAnim", &HourlyReward::coinAnim)
        .Field("confettiParticle", &HourlyReward::confettiParticle)
        .Field("UnlockText", &HourlyReward::UnlockText)
        .Field("RewardImage", &HourlyReward::RewardImage)
        .Field("CoinSprite", &HourlyReward::CoinSprite)
        .Field("DiamondSprite", &HourlyReward::DiamondSprite)
        .Field("RewardNameText", &HourlyReward::RewardNameText)
        .Field("Coins", &HourlyReward::Coins)
        .Field("Diamonds", &HourlyReward::Diamonds)
        .Operation("ClaimPlayerReward", &HourlyReward::ClaimPlayerReward)
        .Operation("RewardUser", &HourlyReward::RewardUser)
        .Operation("ShowHideDialog", &HourlyReward::ShowHideDialog);
}

// Fractions are dropped and negative values count as 0: 3725.9 seconds become 3725, shown as
// 01:02:05.
std::string HourlyReward::ClockText(float seconds) {
    const int whole = static_cast<int>(std::max(0.0f, seconds));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// The timer is turned on even if the loaded time is already enough; the first Update then finds
// nothing left and makes the chest ready.
void HourlyReward::Start() {
    LoadTimer();
    SetTimerOn(true);
}

// Replaces time_ rather than adding to it, so a reload after a pause does not count the earlier
// time twice. With reward4ScreenOn, only the saved count is used and time away adds nothing.
void HourlyReward::LoadTimer() {
    time_ = SettingsStore::Get(SettingsKeys::TimerReward);
    if (reward4ScreenOn) return;
    const engine::DateTime now = engine::WallClock::Now();
    // Without a saved time the default is now, which makes the time away 0. A count of 1200 saved
    // 600 seconds ago loads as 1800.
    const engine::DateTime saved = SettingsStore::Get(SettingsKeys::LastSavedTime, now);
    const double away =
        static_cast<double>(now.Ticks() - saved.Ticks()) / engine::DateTime::TicksPerSecond;
    // A clock set back since the save counts as no time away: the chest keeps what it had.
    if (away > 0) time_ = static_cast<float>(std::min<double>(time_ + away, 1e9));
}

// The two values belong together: LoadTimer adds the time since LastSavedTime to TimerReward, so
// updating only one would lose or repeat a stretch of time.
void HourlyReward::SaveTimer() {
    SettingsStore::Set(SettingsKeys::LastSavedTime, engine::WallClock::Now());
    SettingsStore::Set(SettingsKeys::TimerReward, time_);
    SettingsStore::Save();
}

void HourlyReward::OnDestroy() {
    SaveTimer();
}

void HourlyReward::OnApplicationPause(bool paused) {
    if (paused)
        SaveTimer();
    else
        LoadTimer();
}

// timerOn_ false means ready to claim. The button and the chest animations follow the flag, so
// change it through this method.
void HourlyReward::SetTimerOn(bool on) {
    timerOn_ = on;
    if (engine::Button* claim = claimRewardBtn.Get()) claim->interactable = !on;
    RefreshChests();
}

// Inactive chests are skipped and keep their old animation until a later refresh.
void HourlyReward::RefreshChests() {
    for (const auto& chest : {chestAnimMain, chestAnimPage})
        if (engine::Animator* animator = chest.Get(); animator && animator->gameObject().activeInHierarchy())
            animator->Play(timerOn_ ? "idle" : "excited");
}

void HourlyReward::Update() {
    if (!timerOn_) return;
    time_ += time().deltaTime();
    const float total = timeAvailable();
    const float left = total - time_;
    // The bar shows the elapsed share: with 3600 seconds in total and 900 left, the fill is 0.75.
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(1 - left / total);
    if (left > 0) {
        ShowTimer(ClockText(left), false);
        return;
    }
    SetTimerOn(false);
    ShowTimer(kReadyText, true);
}

void HourlyReward::ShowTimer(const std::string& text, bool ready) {
    SetText(timerText, text);
    SetText(displayTimerText, text);
    SetActive(UnlockText, ready);
}

void HourlyReward::ClaimPlayerReward() {
    if (engine::Animator* page = chestAnimPage.Get()) page->Play("clicked");
    RewardUser();
}

void HourlyReward::RewardUser() {
    // The claim button and the chest animation's event both ask; only a chest that is ready pays.
    if (timerOn_) {
        engine::Log::Info("HourlyReward: the chest is not ready; nothing given");
        return;
    }
    // The timer restarts before anything is paid, so a second request for the same chest stops at
    // the check above.
    time_ = 0;
    SetText(timerText, kReadyText);
    SetText(displayTimerText, kReadyText);
    SetTimerOn(true);
    SetActive(confettiParticle, true);
    if (engine::Button* claim = claimRewardBtn.Get()) claim->gameObject().SetActive(false);
    engine::Image* image = RewardImage.Get();
    if (image) image->gameObject().SetActive(true);
    engine::Random& random = context().random;
    // One draw picks the currency: 0 means diamonds, any other value coins. With the upper bound
    // excluded, as the index draw below relies on, coins come up three times in four.
    const bool coins = random.Range(0, 4) != 0;
    const std::vector<std::int32_t>& amounts = coins ? Coins : Diamonds;
    // This check also keeps the index draw from running on an empty list.
    if (amounts.empty()) {
        engine::Log::Errorf("HourlyReward: no {} amounts to give", coins ? "coin" : "diamond");
    } else {
        const std::int32_t amount = amounts[random.Range(0, static_cast<int>(amounts.size()))];
        if (image) image->icon = coins ? CoinSprite : DiamondSprite;
        SetText(RewardNameText, fmt::format("{0} {1}", amount, coins ? "Coins" : "Diamonds"));
        if (coins)
            ItemUnlocks::AddCoins(amount);
        else
            ItemUnlocks::AddDiamonds(amount);
    }
    if (StartUI* menu = StartUI::Instance()) menu->UpdateCoinsUI();
    // The restarted timer is saved with the reward, so a game killed now cannot pay it again.
    SaveTimer();
}

void HourlyReward::ShowHideDialog(bool state) {
    SetActive(chestUIDialog, state);
    // The claim button hides after a claim; the dialog brings it back when it opens again.
    if (engine::Button* claim = claimRewardBtn.Get(); claim && state) claim->gameObject().SetActive(true);
    // Runs after the dialog is switched, so a chest that has just become active gets the animation
    // for the current timer state.
    RefreshChests();
}

}  // namespace game
