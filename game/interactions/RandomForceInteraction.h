#pragma once

#include "game/interactions/Interaction.h"

#include <glm/glm.hpp>

namespace game {

/// Kicks an item in a general direction with a little random drift, and hands over.
class RandomForceInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "RandomForceInteraction";
    /// The item kicked (it has a rigid body).
    engine::Handle<engine::Transform> Item;
    /// The kick; each run adds its jitter to it for good.
    glm::vec3 GeneralForceDirection{0};
    /// Largest jitter per axis and run.
    float maxRandom = 0.1f;
    /// Whether the item's kinematic flag is cleared first.
    bool RemoveKinematic = false;

    /// Kicks the item and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
