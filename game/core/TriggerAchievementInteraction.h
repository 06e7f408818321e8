#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A trigger volume that fires its object's mission whenever the pet (or something it drives or
/// pushes) enters.
class TriggerAchievementInteraction : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerAchievementInteraction";
    /// Fires the mission for the pet, its shadow or what it drives or pushes.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Whether an object entering fires the mission.
    static bool Fires(const engine::GameObject& entering);
};

}  // namespace game
