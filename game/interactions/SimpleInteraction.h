#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Plays the interaction's sound, nothing more.
class SimpleInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "SimpleInteraction";
    /// Plays the sound.
    void HandleInteraction() override;
    /// Declares the shared fields.
    static void Describe(engine::TypeBuilder& b) { Interaction::Describe(b); }
};

}  // namespace game
