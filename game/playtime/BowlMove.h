#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <string>

namespace game {

/// The fish bowl: slides from one side of its start to the other, and pays for every fish
/// that lands in it.
class BowlMove : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BowlMove";

    /// Seconds of rest between slides.
    float WaitBetweenMove = 1;
    /// Seconds of one slide.
    float MoveTime = 2;
    /// Prefab of the sparkle shown at a catch.
    std::string DiamondParticlePrefab;
    /// The food shown in the bowl while it rests.
    engine::Handle<engine::GameObject> FoodInBowl;
    /// Coins of a caught fish, before the bonus.
    int ThrowReward = 200;

    /// Remembers the start and begins sliding.
    void Start() override;
    /// Hides the food and slides after a rest.
    void Init();
    /// Stops sliding and goes back to the start with the food shown.
    void ReturnToStart();
    /// Pays for a fish landing in the bowl.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Where the bowl started.
    glm::vec3 startPos() const { return startPos_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void Slide();
    void Sparkle();
    glm::vec3 startPos_{0};
    bool started_ = false;
    engine::TweenRef moveTween_;
};

}  // namespace game
