#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// Sets the playback speed of one clip of the object's animation when it starts.
class AnimSpeedUp : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimSpeedUp";
    /// The clip.
    std::string AnimName;
    /// Its playback speed.
    float SpeedUp = 1;

    /// Applies the speed.
    void Start() override {
        if (auto* animation = gameObject().GetComponent<engine::Animation>())
            animation->SetSpeed(AnimName, SpeedUp);
    }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("AnimName", &AnimSpeedUp::AnimName).Field("SpeedUp", &AnimSpeedUp::SpeedUp);
    }
};

}  // namespace game
