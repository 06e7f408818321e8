#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace game {

/// Bobs an on-screen control button up and down about where it was placed, while it is active.
class OnScreenButtonBounce : public engine::Component {
public:
    static constexpr std::string_view TypeName = "OnScreenButtonBounce";
    /// Pixels above and below the resting place.
    float BounceAmt = 2;
    /// Seconds of each step.
    float BounceTime = 0.5f;
    /// The easing of each step.
    engine::Ease TweenType = engine::Ease::Linear;

    /// Takes the resting place.
    void Awake() override;
    /// Starts bobbing.
    void OnEnable() override;
    /// Stops bobbing.
    void OnDisable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("BounceAmt", &OnScreenButtonBounce::BounceAmt)
            .Field("BounceTime", &OnScreenButtonBounce::BounceTime)
            .Field("TweenType", &OnScreenButtonBounce::TweenType);
    }

private:
    void Step(float direction);

    float restY_ = 0;
    engine::TweenRef tween_;
};

}  // namespace game
