#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Plays the scene's splash sound ("SplashSound") while the pet touches the water.
class WaterSoundEffects : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WaterSoundEffects";
    /// The scene object whose audio source splashes.
    static constexpr std::string_view SplashObject = "SplashSound";

    /// The pet touching starts the splash.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Any contact ending stops it.
    void OnCollisionExit(const engine::Collision& collision) override;
    /// No fields.
    static void Describe(engine::TypeBuilder&) {}

private:
    void SetSplash(bool enabled);
};

}  // namespace game
