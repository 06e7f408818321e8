#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

/// Hit points of an object: it takes damage, regains hit points every second, may die after a
/// set life time, and on death plays "Dead", leaves its effect behind and is destroyed. It
/// tells the object's components "OnApplyDamage" before each hit and "OnAfterDead" on death.
class DamageManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DamageManager";

    /// Plays "Dead" (the object's own animator when not set).
    engine::Handle<engine::Animator> AnimationModel;
    /// Hit points.
    float Hp = 100;
    /// Most hit points; raised to Hp at start when lower or not positive.
    float Hpmax = 100;
    /// Hit points regained per second.
    float Hpregen = 0;
    /// When positive, the object dies this many seconds after it starts.
    float LifeTime = 0;
    /// Prefab of the health bar, shown under "GameUI"; the image of its part "Fill" (or its own
    /// image) fills with the share of hit points left.
    std::string HealthBarPrefab;
    /// Prefab of the effect left where the object dies.
    std::string DeadParticle;
    /// The health bar's clone.
    engine::Handle<engine::GameObject> HealthBar;

    /// Settles the maximum, the animator and the clocks.
    void Start() override;
    /// Dies when its life time is over and regenerates once a second.
    void Update() override;

    /// Takes damage; nothing happens once the object is dead.
    void ApplyDamage(float damage, glm::vec3 direction);
    /// Shows the health bar under the scene object "GameUI".
    void Init();
    /// Whether the hit points are used up.
    bool Dead() const { return Hp <= 0; }

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Plays the death, leaves the effect and destroys the object.
    void Die();
    /// Time of the last regeneration.
    float timetemp = 0;
    /// Origin of the life time.
    float starttime = 0;

private:
    void TakeDamage(float damage) { ApplyDamage(damage, glm::vec3(0)); }
    void ShowHealth();

    engine::Handle<engine::AudioSource> audioSource;
};

}  // namespace game
