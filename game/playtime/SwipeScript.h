#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Rigidbody;
}

namespace game {

/// A throwable ball or fish: a swipe throws it along the swipe, farther the faster the swipe,
/// and it is put away a few seconds later for the next one.
class SwipeScript : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SwipeScript";

    /// Force per pixel of sideways swipe.
    float throwForceInX = 1;
    /// Force per pixel of upward swipe.
    float throwForceInY = 1;
    /// Forward force times the swipe's seconds (a quicker swipe throws harder).
    float throwForceInZ = 50;
    /// Throws with fixed upward and forward forces instead.
    bool FixedThrow = false;
    /// The fixed upward force.
    float FixedThrowY = 100;
    /// The fixed forward force.
    float FixedThrowZ = -200;
    /// Whether the cat runs to the item where it lands.
    bool RunToObject = true;
    /// Seconds from the throw to the item's removal.
    float TimeLiveAfterThrow = 4;
    /// Coins of a throw, before the bonus.
    int ThrowReward = 50;
    /// Sound of the throw.
    std::string ThrowSound;
    /// Pays on a hit (through GiveReward) instead of on the throw.
    bool GiveRewardOnHit = false;
    /// Swipes shorter than this many pixels are taps, not throws.
    float MinSwipeDistance = 10;

    /// Follows the first touch and throws when it lifts.
    void Update() override;
    /// Sends the cat to where the item lands.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Sends the cat to where the item lies.
    void OnCollisionStay(const engine::Collision& collision) override;
    /// Pays the throw's coins.
    void GiveReward();
    /// Turns the item's renderer off.
    void HideItem();
    /// Removes the item and spawns the next.
    void Cleanup();
    /// Whether the item has been thrown.
    bool thrown() const { return thrown_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

    /// The force of a swipe: its screen movement and its seconds.
    glm::vec3 ThrowForce(glm::vec2 swipe, float seconds) const;

private:
    void Throw(glm::vec2 endPos, float now);
    void Landed(const engine::Collision& collision);
    void DestorySwipeItem();
    glm::vec2 startPos_{0};
    float touchTimeStart_ = 0;
    bool touchSeen_ = false;
    bool thrown_ = false;
};

}  // namespace game
