#pragma once

#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Starts several interactions at once, in order (it never hands over itself).
class EnableMultipleInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "EnableMultipleInteraction";
    /// The interactions started.
    std::vector<engine::Handle<Interaction>> Interactions;
    /// Starts each interaction that still exists.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("Interactions", &EnableMultipleInteraction::Interactions,
                engine::FieldFlags::Required);
    }
};

}  // namespace game
