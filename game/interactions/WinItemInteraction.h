#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// A prize that only scores: starting it does nothing more.
class WinItemInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "WinItemInteraction";
    /// Does nothing; the object's score is its reward.
    void HandleInteraction() override;
    /// Declares the shared fields.
    static void Describe(engine::TypeBuilder& b) { Interaction::Describe(b); }
};

}  // namespace game
