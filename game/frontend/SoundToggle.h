#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

/// The menu music switch: the choice is kept in the settings ("SoundOnPref"), the icon offers
/// the opposite action, and the main camera's audio source is the music.
class SoundToggle : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SoundToggle";
    /// Whether the music plays.
    bool SoundOn = true;
    /// The picture offering to switch the sound on.
    std::string SoundOnSprite;
    /// The picture offering to switch the sound off.
    std::string SoundOffSprite;
    /// The sound button's icon.
    engine::Handle<engine::Image> SoundIcon;

    /// Reads the stored choice and applies it.
    void Start() override;
    /// Flips the choice (the sound button).
    void ChangeSound();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("SoundOn", &SoundToggle::SoundOn)
            .Field("SoundOnSprite", &SoundToggle::SoundOnSprite)
            .Field("SoundOffSprite", &SoundToggle::SoundOffSprite)
            .Field("SoundIcon", &SoundToggle::SoundIcon)
            .Operation("ChangeSound", &SoundToggle::ChangeSound);
    }

private:
    void Apply();
};

}  // namespace game
