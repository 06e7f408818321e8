#pragma once

#include "engine/calendar/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace game {

/// The timed reward chest of the start menu: its timer runs for a set number of minutes, also
/// while the game is closed; once it has run out the player claims a random amount of coins or
/// diamonds and the timer starts again.
class HourlyReward : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HourlyReward";

    /// Minutes the timer runs.
    float rewardTimeInMinutes = 1;
    /// Whether the timer stands still while the game is closed.
    bool reward4ScreenOn = false;
    /// Filled as the timer runs.
    engine::Handle<engine::Image> progressBar;
    /// The time left.
    engine::Handle<engine::Text> timerText;
    /// A copy of the time left, in the chest dialog.
    engine::Handle<engine::Text> displayTimerText;
    /// The chest in the menu.
    engine::Handle<engine::Animator> chestAnimMain;
    /// The chest in the dialog.
    engine::Handle<engine::Animator> chestAnimPage;
    /// Claims the reward; usable only when the timer has run out.
    engine::Handle<engine::Button> claimRewardBtn;
    /// The chest dialog.
    engine::Handle<engine::GameObject> chestUIDialog;
    /// The coin burst of the chest's animation.
    engine::Handle<engine::GameObject> coinAnim;
    /// The confetti of a claim.
    engine::Handle<engine::GameObject> confettiParticle;
    /// Shown while the reward can be claimed.
    engine::Handle<engine::GameObject> UnlockText;
    /// Shows what the claim gave.
    engine::Handle<engine::Image> RewardImage;
    /// The picture of a coin reward.
    engine::ImageIcon CoinSprite = engine::ImageIcon::Coin;
    /// The picture of a diamond reward.
    engine::ImageIcon DiamondSprite = engine::ImageIcon::Diamond;
    /// Names the amount a claim gave.
    engine::Handle<engine::Text> RewardNameText;
    /// The coin amounts a claim can give.
    std::vector<std::int32_t> Coins{50, 100, 150};
    /// The diamond amounts a claim can give.
    std::vector<std::int32_t> Diamonds{1, 2, 3};

    /// Reads the timer, counting the time the game was closed, and runs it.
    void Start() override;
    /// Runs the timer.
    void Update() override;
    /// Saves the timer when the menu goes away.
    void OnDestroy() override;
    /// Saves the timer when the game is paused; reads it again when it resumes.
    void OnApplicationPause(bool paused);
    /// Saves the timer when the game quits.
    void OnApplicationQuit() { SaveTimer(); }

    /// Claims the reward (the claim button).
    void ClaimPlayerReward();
    /// Gives a random reward and starts the timer again, once per run of the timer.
    void RewardUser();
    /// Shows or hides the chest dialog.
    void ShowHideDialog(bool state);

    /// Whether the timer runs.
    bool TimerOn() const { return timerOn_; }
    /// Runs or stops the timer; the claim button is usable exactly while it is stopped.
    void SetTimerOn(bool on);
    /// Seconds the timer runs.
    float timeAvailable() const { return rewardTimeInMinutes * 60; }
    /// Seconds counted so far.
    float Seconds() const { return time_; }
    /// The clock text of a number of seconds ("00:00:59").
    static std::string ClockText(float seconds);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void LoadTimer();
    void SaveTimer();
    void RefreshChests();
    void ShowTimer(const std::string& text, bool ready);

    float time_ = 0;
    bool timerOn_ = false;
};

}  // namespace game
