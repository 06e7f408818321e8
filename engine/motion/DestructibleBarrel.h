#pragma once

#include "engine/core/GameObject.h"

namespace engine {

/// A barrel that takes damage and, out of hit points (or crushed), bursts: its intact model
/// gives way to the broken one, its explosion effect plays, and bodies around are thrown off.
class DestructibleBarrel : public Component {
public:
    static constexpr std::string_view TypeName = "DestructibleBarrel";
    /// Damage it takes before it bursts.
    float hitPoints = 30;
    /// Strength of the push on bodies around.
    float explosionForce = 10;
    /// Reach of the push.
    float explosionRadius = 5;
    /// Shown until it bursts (optional).
    Handle<GameObject> intactModel;
    /// Shown once it bursts: the chunks (optional).
    Handle<GameObject> brokenModel;
    /// Activated when it bursts; its particle systems play (optional).
    Handle<GameObject> explosionEffect;

    /// Hides the broken model and the effect.
    void Start() override;
    /// Takes damage; it bursts when the hit points run out.
    void Damage(float amount);
    /// Bursts at once.
    void Crushing();
    /// Whether it has burst.
    bool exploded() const { return exploded_; }
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    bool exploded_ = false;
};

}  // namespace engine
