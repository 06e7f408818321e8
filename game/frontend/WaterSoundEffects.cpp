/*
 * Switches an audio source on and off with water contact, rather than playing a clip directly.
 * Both collision callbacks go through SetSplash.
 */
#include "game/frontend/WaterSoundEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"

namespace game {

void WaterSoundEffects::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    engine::Log::Info("WaterSoundEffects : splash");
    SetSplash(true);
}

void WaterSoundEffects::OnCollisionExit(const engine::Collision&) {
    engine::Log::Info("WaterSoundEffects : splash over");
    SetSplash(false);
}

void WaterSoundEffects::SetSplash(bool enabled) {
    // The source is looked up by name at each contact, so a scene without the object or its source
    // stays silent.
    if (engine::GameObject* splash = scene().Find(SplashObject))
        if (auto* source = splash->GetComponent<engine::AudioSource>()) source->SetEnabled(enabled);
}

}  // namespace game
