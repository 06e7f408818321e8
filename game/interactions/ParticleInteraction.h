#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Switches a particle effect's object on or off with a sound, then hands over.
class ParticleInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ParticleInteraction";
    /// The effect's object.
    engine::Handle<engine::GameObject> Particles;
    /// On when true, off otherwise.
    bool TurnOn = true;
    /// Switches the effect, plays the sound and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("Particles", &ParticleInteraction::Particles)
            .Field("TurnOn", &ParticleInteraction::TurnOn);
    }
};

}  // namespace game
