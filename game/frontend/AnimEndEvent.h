#pragma once

#include "engine/core/GameObject.h"

namespace game {

class HourlyReward;

/// Sits on the chest's animated object; the chest animation's events call it to show the coin
/// burst and to give the reward.
class AnimEndEvent : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimEndEvent";

    /// Shows the chest's coin burst.
    void EndAnim();
    /// Gives the chest's reward and hides the coin burst.
    void RewardUser();
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b);

private:
    HourlyReward* Chest() const;
};

}  // namespace game
