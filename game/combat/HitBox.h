#pragma once

#include "engine/core/GameObject.h"
#include "game/combat/DamagePack.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

class DamageManager;

/// A damage zone of a body: a strike on it hurts the body's hit points by its multiplier,
/// plays one of its hit sounds and leaves one of its hit effects for a few seconds.
class HitBox : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HitBox";

    /// Prefabs of hit effects, one picked at random.
    std::vector<std::string> HitEffect;
    /// Hit sounds, one picked at random.
    std::vector<std::string> Hitsound;
    /// The hit points it passes damage to (the nearest in the object or its parents if unset).
    engine::Handle<DamageManager> damageManager;
    /// Share of a strike's damage that reaches the hit points.
    float damageMult = 1;
    /// Plays the hit sounds (the nearest in the object or its parents if unset).
    engine::Handle<engine::AudioSource> audioSource;

    /// Finds the hit points and the audio source where they are not set.
    void Start() override;
    /// Takes a strike.
    void Hit(const DamagePack& damage);

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void HitMessage(float damage) { Hit(DamagePack{damage}); }
};

}  // namespace game
