#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Marks the tutorial as seen when created, so places no longer show their first-visit
/// instructions.
class HideTutorial : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HideTutorial";
    /// Stores the tutorial flag (flushed with the next save).
    void Awake() override;
};

}  // namespace game
