#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Plays a decorative animal's idle clip at a random pace, so a group never moves in step.
class AnimSpeed : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimSpeed";
    /// Sets the idle clip's speed to a random value in [0.5, 1.2].
    void Start() override;
};

}  // namespace game
