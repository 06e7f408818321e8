/*
 * Keeps an object's hit points and ends the object when they run out or its life time passes.
 * Damage arrives through ApplyDamage, directly or as a message, while Update handles the life time
 * and regeneration; both routes end in Die. The health bar exists only after Init has cloned it,
 * and ShowHealth does nothing until then.
 */
#include "game/combat/DamageManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/combat/DamagePack.h"

#include <algorithm>

namespace game {

void DamageManager::Describe(engine::TypeBuilder& b) {
    // The "ApplyDamage" operation is bound to TakeDamage, which takes the damage alone and
    // supplies a zero direction.
    b.Field("AnimationModel", &DamageManager::AnimationModel)
        .Field("Hp", &DamageManager::Hp)
        .Field("Hpmax", &DamageManager::Hpmax)
        .Field("Hpregen", &DamageManager::Hpregen)
        .Field("LifeTime", &DamageManager::LifeTime)
        .Field("HealthBarPrefab", &DamageManager::HealthBarPrefab)
        .Field("DeadParticle", &DamageManager::DeadParticle)
        .Operation("ApplyDamage", &DamageManager::TakeDamage);
}

void DamageManager::Start() {
    // With Hp 150 and Hpmax 100 the maximum becomes 150, so the cap in Update does not cut the
    // starting hit points.
    if (Hpmax <= 0 || Hpmax < Hp) Hpmax = Hp;
    if (!AnimationModel) AnimationModel = gameObject().GetComponent<engine::Animator>();
    starttime = time().time();
    timetemp = starttime;
    audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void DamageManager::Update() {
    const float now = time().time();
    if (LifeTime > 0 && now > starttime + LifeTime) {
        Die();
        return;
    }
    if (now > timetemp + 1) {
        Hp += Hpregen;
        timetemp = now;
    }
    // Capping after regeneration keeps Hp in range: 98 plus 5 with a maximum of 100 ends at 100.
    Hp = std::min(Hp, Hpmax);
    ShowHealth();
}

void DamageManager::ApplyDamage(float damage, glm::vec3) {
    engine::Log::Info("ApplyDamage");
    // Stops further hits on a dead object from repeating the messages and the death.
    if (Hp <= 0) return;
    SendOptionalMessage(gameObject(), "OnApplyDamage", damage);
    Hp -= damage;
    ShowHealth();
    if (Hp > 0) return;
    SendOptionalMessage(gameObject(), "OnAfterDead", damage);
    Die();
}

void DamageManager::Init() {
    engine::GameObject* ui = scene().Find("GameUI");
    if (!ui || HealthBarPrefab.empty()) return;
    HealthBar = scene().Instantiate(HealthBarPrefab, &ui->transform());
    ShowHealth();
}

void DamageManager::ShowHealth() {
    engine::GameObject* bar = HealthBar.Get();
    if (!bar || Hpmax <= 0) return;
    engine::Transform* fillPart = engine::GameExtensions::FindChildByName(bar->transform(), "Fill");
    engine::GameObject& fill = fillPart ? fillPart->gameObject() : *bar;
    // A last hit can leave Hp negative, for example 2 - 5 = -3, which the clamp shows as an empty
    // bar.
    if (auto* image = fill.GetComponent<engine::Image>())
        image->fillAmount = std::clamp(Hp / Hpmax, 0.0f, 1.0f);
}

void DamageManager::Die() {
    if (IsBeingDestroyed()) return;
    engine::Log::Info("dead");
    if (engine::Animator* animator = AnimationModel.Get()) animator->SetTrigger("Dead");
    // The bar hangs under "GameUI", not under this object, so it has to be destroyed separately.
    if (engine::GameObject* bar = HealthBar.Get()) scene().Destroy(*bar);
    if (!DeadParticle.empty())
        scene().Instantiate(DeadParticle, transform().position(), transform().rotation());
    scene().Destroy(*this);
    scene().Destroy(gameObject());
}

}  // namespace game
