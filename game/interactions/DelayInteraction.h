#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Hands over to its follow-on after a delay.
class DelayInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "DelayInteraction";
    /// Game seconds before the hand-over.
    float TimeDelay = 1;
    /// Schedules the hand-over.
    void HandleInteraction() override;
    /// Hands over.
    void FollowOn();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("TimeDelay", &DelayInteraction::TimeDelay)
            .Operation("FollowOn", &DelayInteraction::FollowOn);
    }
};

}  // namespace game
