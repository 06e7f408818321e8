/*
 * Tracks a barrel's hit points and carries out its one-time burst. Damage leads into Crushing,
 * which can also be called directly, and exploded_ makes both do nothing afterwards. Model handles
 * that yield no object are skipped.
 */
#include "engine/motion/DestructibleBarrel.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void DestructibleBarrel::Start() {
    Show(brokenModel, false);
    Show(explosionEffect, false);
}

void DestructibleBarrel::Damage(float amount) {
    // Zero and negative amounts are ignored, so damage cannot heal. From 30 hit points, hits of 20
    // and 15 give 10, then -5, which bursts it.
    if (exploded_ || amount <= 0) return;
    hitPoints -= amount;
    if (hitPoints <= 0) Crushing();
}

void DestructibleBarrel::Crushing() {
    if (exploded_) return;
    // Set before any object is touched, so a call that comes back into Damage or Crushing during
    // the burst returns at once.
    exploded_ = true;
    hitPoints = 0;
    Show(intactModel, false);
    Show(brokenModel, true);
    if (GameObject* effect = explosionEffect.Get()) {
        effect->SetActive(true);
        for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>(true))
            particles->Play();
    }
    glm::vec3 centre = transform().position();
    for (Rigidbody* body : scene().FindObjectsOfType<Rigidbody>())
        if (&body->gameObject() != &gameObject())
            body->AddExplosionForce(explosionForce, centre, explosionRadius, 0, ForceMode::Impulse);
}

void DestructibleBarrel::Describe(TypeBuilder& builder) {
    builder.Field("hitPoints", &DestructibleBarrel::hitPoints)
        .Field("explosionForce", &DestructibleBarrel::explosionForce)
        .Field("explosionRadius", &DestructibleBarrel::explosionRadius)
        .Field("intactModel", &DestructibleBarrel::intactModel)
        .Field("brokenModel", &DestructibleBarrel::brokenModel)
        .Field("explosionEffect", &DestructibleBarrel::explosionEffect)
        .Operation("Damage", &DestructibleBarrel::Damage)
        .Operation("Crushing", &DestructibleBarrel::Crushing);
}

}  // namespace engine
