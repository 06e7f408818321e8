#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// The pet collects an animal head: the animal achievement is unlocked and reported, and the
/// head stays in place, invisible and untouchable, while a sparkle plays.
class AnimalFriendUnlockInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "AnimalFriendUnlockInteraction";
    /// The sparkle shown (optional).
    engine::Handle<engine::GameObject> UnlockParticles;

    /// Unlocks the animal and hides its head.
    void HandleInteraction() override;
    /// Hides the object (for animation events).
    void Deactive();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("UnlockParticles", &AnimalFriendUnlockInteraction::UnlockParticles)
            .Operation("Deactive", &AnimalFriendUnlockInteraction::Deactive);
    }
};

}  // namespace game
