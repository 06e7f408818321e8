#include "game/frontend/SoundToggle.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

namespace game {

void SoundToggle::Start() {
    SoundOn = SettingsStore::Get(SettingsKeys::SoundOnPref);
    Apply();
}

void SoundToggle::ChangeSound() {
    SoundOn = !SoundOn;
    Apply();
}

void SoundToggle::Apply() {
    SettingsStore::Set(SettingsKeys::SoundOnPref, SoundOn);
    if (engine::Image* icon = SoundIcon.Get())
        icon->SetSprite(SoundOn ? SoundOffSprite : SoundOnSprite);
    engine::Camera* camera = engine::Camera::Main(scene());
    auto* music = camera ? camera->gameObject().GetComponent<engine::AudioSource>() : nullptr;
    if (!music) return;
    if (SoundOn)
        music->Play();
    else
        music->Stop();
}

}  // namespace game
