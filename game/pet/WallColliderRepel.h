#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// An invisible wall that pushes the pet back the way it came.
class WallColliderRepel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WallColliderRepel";
    /// Strength of the push (an impulse).
    float RepelForce = 400;

    /// Pushes a pet that runs into the wall.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("RepelForce", &WallColliderRepel::RepelForce);
    }
};

}  // namespace game
