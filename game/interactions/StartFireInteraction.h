#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// The pet knocks a chemistry glass over: it tips, its smoke stops, and a second later the fire
/// "Fire1"/"Fire2" under this object starts; the people around react a second after that.
class StartFireInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "StartFireInteraction";
    /// The glass that tips.
    engine::Handle<engine::GameObject> ChemicalGlass;

    /// Tips the glass and schedules the fire.
    void HandleInteraction() override;
    /// Lights the fire with a sound.
    void StartFire();
    /// Makes the people listed in the emotion trigger react.
    void Emote();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("ChemicalGlass", &StartFireInteraction::ChemicalGlass, engine::FieldFlags::Required)
            .Operation("StartFire", &StartFireInteraction::StartFire)
            .Operation("Emote", &StartFireInteraction::Emote);
    }
};

}  // namespace game
