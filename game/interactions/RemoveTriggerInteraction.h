#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Collider;
}

namespace game {

/// Removes a trigger volume, so walking in no longer starts anything, then hands over.
class RemoveTriggerInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "RemoveTriggerInteraction";
    /// The collider removed.
    engine::Handle<engine::Collider> triggerCollider;
    /// Destroys the collider and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
