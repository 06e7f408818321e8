#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

namespace engine {

/// One flying fragment of an exploded mesh: it flies under gravity, spins, fades out and is
/// destroyed when faded.
class ExplosionPiece : public Component {
public:
    static constexpr std::string_view TypeName = "ExplosionPiece";
    /// Velocity in units per second.
    glm::vec3 velocity{0, 0, 0};
    /// Spin in degrees per second about each axis.
    glm::vec3 spin{0, 0, 0};
    /// Downward acceleration.
    float gravity = 9.81f;
    /// Seconds until it has faded out.
    float fadeTime = 2;

    /// Flies, spins and fades.
    void Update() override;
    /// How visible it still is, from 1 down to 0.
    float opacity() const;
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    float age_ = 0;
};

}  // namespace engine
