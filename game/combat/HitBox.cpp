/*
 * Turns a strike into scaled damage on the body's DamageManager, plus a random sound and effect.
 * Strikes sent as the "Hit" message carry the damage alone, so their direction is zero. Each part
 * is skipped when its handle or list is empty, without holding up the others.
 */
#include "game/combat/HitBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "game/combat/DamageManager.h"

namespace game {
namespace {

constexpr float kEffectSeconds = 3;

// One of a non-empty list, picked at random.
const std::string& PickOne(const std::vector<std::string>& choices, engine::Random& random) {
    // Range leaves out its upper bound, so the index stays inside the list; callers check for an
    // empty list first.
    return choices[static_cast<size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

}  // namespace

void HitBox::Describe(engine::TypeBuilder& b) {
    b.Field("HitEffect", &HitBox::HitEffect)
        .Field("Hitsound", &HitBox::Hitsound)
        .Field("damageManager", &HitBox::damageManager)
        .Field("damageMult", &HitBox::damageMult)
        .Field("audioSource", &HitBox::audioSource)
        .Operation("Hit", &HitBox::HitMessage);
}

void HitBox::Start() {
    if (!damageManager) damageManager = gameObject().GetComponentInParent<DamageManager>();
    if (!audioSource) audioSource = gameObject().GetComponentInParent<engine::AudioSource>();
}

void HitBox::Hit(const DamagePack& damage) {
    // A multiplier of 2 turns a strike of 2 into 4. A dead body ignores the damage, but the sound
    // and effect still follow.
    if (DamageManager* hitPoints = damageManager.Get())
        hitPoints->ApplyDamage(damageMult * damage.Damage, damage.direction);
    engine::Random& random = context().random;
    if (engine::AudioSource* source = audioSource.Get(); source && !Hitsound.empty()) {
        source->clip = PickOne(Hitsound, random);
        source->Play();
    }
    if (HitEffect.empty()) return;
    if (engine::GameObject* clone = scene().Instantiate(PickOne(HitEffect, random),
                                                        transform().position(),
                                                        transform().rotation()))
        scene().Destroy(*clone, kEffectSeconds);
}

}  // namespace game
