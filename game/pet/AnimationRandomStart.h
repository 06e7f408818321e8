#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {

/// Starts an animal's animation controller on one trigger picked at random, at once or after a
/// random delay, so that animals of one kind do not act in step.
class AnimationRandomStart : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimationRandomStart";
    /// The triggers to pick from.
    std::vector<std::string> AnimTriggerNames;
    /// Whether the trigger waits a random delay.
    bool RandomStartDelay = false;
    /// Longest delay in seconds.
    float MaxRandomStartDelay = 0;

    /// Picks the trigger and sets it or schedules it.
    void Start() override;
    /// Sets the picked trigger.
    void SetPickedTrigger();
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("AnimTriggerNames", &AnimationRandomStart::AnimTriggerNames)
            .Field("RandomStartDelay", &AnimationRandomStart::RandomStartDelay)
            .Field("MaxRandomStartDelay", &AnimationRandomStart::MaxRandomStartDelay)
            .Operation("SetPickedTrigger", &AnimationRandomStart::SetPickedTrigger);
    }

private:
    std::string picked_;
};

}  // namespace game
