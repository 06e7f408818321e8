/*
 * Advances one fragment per frame by its age, velocity and spin, writes its fading alpha into the
 * materials, and destroys its object once the age reaches fadeTime.
 */
#include "engine/motion/ExplosionPiece.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void ExplosionPiece::Update() {
    float dt = time().deltaTime();
    age_ += dt;
    // Velocity changes before the move, so this frame's gravity already affects the position.
    velocity.y -= gravity * dt;
    transform().Translate(velocity * dt, Space::World);
    transform().Rotate(spin * dt);
    if (MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>())
        for (Material& material : renderer->materials) material.color.a = opacity();
    if (age_ >= fadeTime && !gameObject().IsBeingDestroyed()) scene().Destroy(gameObject());
}

float ExplosionPiece::opacity() const {
    // With fadeTime 2 and age 0.5 this gives 0.75; a fadeTime of zero or less avoids the division.
    return fadeTime > 0 ? 1 - Clamp01(age_ / fadeTime) : 0;
}

void ExplosionPiece::Describe(TypeBuilder& builder) {
    builder.Field("velocity", &ExplosionPiece::velocity)
        .Field("spin", &ExplosionPiece::spin)
        .Field("gravity", &ExplosionPiece::gravity)
        .Field("fadeTime", &ExplosionPiece::fadeTime);
}

}  // namespace engine
