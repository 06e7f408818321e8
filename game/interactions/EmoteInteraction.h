#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Makes the people listed in the object's emotion trigger react after a delay, then hands over.
class EmoteInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "EmoteInteraction";
    /// Seconds before they react.
    float Delay = 0;
    /// Whether the interaction retires once they react.
    bool RemoveAfterShow = false;

    /// Schedules the reaction.
    void HandleInteraction() override;
    /// Sounds, makes them react, retires when set to and hands over.
    void Emote();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("Delay", &EmoteInteraction::Delay)
            .Field("RemoveAfterShow", &EmoteInteraction::RemoveAfterShow)
            .Operation("Emote", &EmoteInteraction::Emote);
    }
};

}  // namespace game
