#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// Makes an object score once: the score popup, its mission and the place's progress.
class ItemInteract : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ItemInteract";
    /// Name shown in the score popup.
    std::string ItemName;
    /// Points the object gives.
    int CollisionScore = 100;
    /// Objects of one group count once toward the place's progress; empty means ungrouped.
    std::string InteractionGroup;

    /// Scores the object, the first time only.
    void HandleInteractionScore();
    /// Whether the object has scored.
    bool Interacted() const { return interacted_; }
    /// Declares the fields and the scoring operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("ItemName", &ItemInteract::ItemName)
            .Field("CollisionScore", &ItemInteract::CollisionScore)
            .Field("InteractionGroup", &ItemInteract::InteractionGroup)
            .Operation("HandleInteractionScore", &ItemInteract::HandleInteractionScore);
    }

private:
    bool interacted_ = false;
};

}  // namespace game
