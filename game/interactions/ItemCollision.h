#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Rigidbody;
}

namespace game {

/// Makes a physical object score once when the pet (or a vehicle, or an object pushed for it)
/// bumps into it: the object jumps up, people around react and a material sound plays. A glass or
/// ceramic object also breaks audibly on every landing on a floor.
class ItemCollision : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ItemCollision";
    /// Name shown in the score popup.
    std::string ItemName;
    /// Points of the first bump.
    int CollisionScore = 50;
    /// Glass or ceramic: clinks when bumped and breaks on floors.
    bool IsGlassCeramic = false;
    /// Tin: rattles when bumped (glass wins when both are set).
    bool IsTin = false;
    /// Upward impulse of the first bump.
    float UpForce = 7.5f;

    /// Finds the object's rigid body.
    void Start() override;
    /// Scores, throws and sounds on the first qualifying bump; reports every bump to the mission.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Whether the object has been bumped.
    bool Collided() const { return collided_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void FirstBump();
    void ThrowUp();
    void PlayMaterialSound() const;

    bool collided_ = false;
    engine::Handle<engine::Rigidbody> rigidbody_;
};

}  // namespace game
