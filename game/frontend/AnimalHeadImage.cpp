/*
 * Shows a collectable animal as found and keeps it rocking while enabled. OnEnable checks the
 * unlock setting, changes the look and starts the Wobble routine, which feeds rotations to the
 * scene's tween manager until OnDisable.
 */
#include "game/frontend/AnimalHeadImage.h"

#include "engine/core/GameExtensions.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

namespace game {

void AnimalHeadImage::Describe(engine::TypeBuilder& b) {
    b.Field("WiggleTime", &AnimalHeadImage::WiggleTime)
        .Field("WiggleAngle", &AnimalHeadImage::WiggleAngle);
}

void AnimalHeadImage::OnEnable() {
    // The object's name selects the setting, so renaming the object changes which animal it stands
    // for.
    if (!SettingsStore::Get(SettingsKeys::AnimalUnlocked(gameObject().name))) return;
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->color = {1, 1, 1, 1};
    if (engine::Transform* mark =
            engine::GameExtensions::FindChildByName(transform(), "QuestionMark"))
        mark->gameObject().SetActive(false);
    StartRoutine(Wobble());
}

void AnimalHeadImage::OnDisable() {
    StopAllRoutines();
    // Stopping the routine prevents new rotations, but one already under way belongs to the tween
    // manager and must be ended there.
    scene().tweens().KillAll(gameObject());
}

engine::Routine AnimalHeadImage::Wobble() {
    const float swing = WiggleTime / 2;
    for (;;) {
        for (const float angle : {WiggleAngle, -WiggleAngle}) {
            scene().tweens().Rotate(transform(), {0, 0, angle}, swing);
            // Waits as long as the turn lasts, so turns follow one another: 0.25 seconds per
            // wobble gives 0.125 each way.
            co_await engine::WaitForSeconds(swing);
        }
    }
}

}  // namespace game
