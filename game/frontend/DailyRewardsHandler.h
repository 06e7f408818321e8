#pragma once

#include "engine/calendar/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <array>
#include <string_view>
#include <vector>

namespace game {

class ClickSound;

/// The daily reward calendar of the start menu: fifteen rewards tied to day numbers counted in
/// whole 24-hour spans from the player's first start. When the menu opens, every reward that
/// fell due and was not yet delivered is handed out, one a second, in the reward window, and
/// the delivered tiles are ticked.
class DailyRewardsHandler : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DailyRewardsHandler";

    /// What a reward gives.
    enum class RewardTypeEnum { Pet = 0, Accessory = 1, Coins = 2, Diamonds = 3 };
    /// One reward: the pet or accessory object name, or the amount in decimal.
    struct RewardItem {
        std::string_view Name;
        RewardTypeEnum RewardType;
    };
    /// One day of the calendar.
    struct RewardDay {
        int Day;
        RewardItem Reward;
    };
    /// The calendar, in tile order; the day number names the delivery flag.
    static const std::array<RewardDay, 15> Calendar;
    /// The mark a delivered tile shows.
    static constexpr std::string_view TickChar = "\u2714";

    /// The reward window.
    engine::Handle<engine::GameObject> DailyRewardPanel;
    /// One tile per calendar entry, each with the descendants "BG" and "TitleText".
    std::vector<engine::Handle<engine::GameObject>> RewardPanels;
    /// The celebration effect.
    engine::Handle<engine::GameObject> ParticleEffect;
    /// The sound of a collected reward.
    engine::Handle<ClickSound> RewardCollectClip;

    /// Reads or stores the start of the calendar and schedules the first check.
    void Start() override;
    /// Opens the window (the menu's daily reward icon) and checks for rewards.
    void ShowRewardsPanel();
    /// Closes the window and brings the menu's items back.
    void HideRewardsPanel();
    /// Whether a delivery is running now.
    bool Delivering() const { return delivering_; }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void OpenWindow();
    void GiveFirstReward();
    void CheckForRewards();
    engine::Routine DeliverRewards(std::vector<int> due);
    void GiveReward(int index);
    void PlayCelebration();
    void AnimateTile(int index);
    void SetTileTitle(int index, std::string_view title);

    engine::DateTime DailyRewardStartDate;
    bool started_ = false;
    bool delivering_ = false;
};

}  // namespace game
