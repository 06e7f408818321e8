#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Starts an object's first interaction whenever the pet (its shadow, a vehicle driven to
/// something, or an object pushed for it) walks into the object's trigger volume, scoring the
/// object the first time.
class ColliderInteractionTrigger : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ColliderInteractionTrigger";
    /// Whether entering scores the object's ItemInteract.
    bool GiveScore = true;

    /// Scores and starts the object's first interaction when a stand-in for the pet enters.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Whether an entering object stands in for the pet.
    static bool StartsInteraction(const engine::GameObject& entering);
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("GiveScore", &ColliderInteractionTrigger::GiveScore);
    }
};

}  // namespace game
