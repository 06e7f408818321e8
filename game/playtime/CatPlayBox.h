#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A box dropped during the laser: the cat knocks it flying and the first knock pays coins.
class CatPlayBox : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatPlayBox";

    /// Strength of the knock.
    float UpForce = 7.5f;
    /// Coins of the first knock, before the bonus.
    int GoldReward = 150;
    /// Sound of the knock.
    std::string ThudNoise;

    /// Knocks the box when the cat runs into it.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Whether the box has paid.
    bool rewardGiven() const { return rewardGiven_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    bool rewardGiven_ = false;
};

}  // namespace game
