#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

/// Plays a click on its object's audio source when a menu button is pressed.
class ClickSound : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ClickSound";
    /// The click's sound clip.
    std::string ButtonClickClip;

    /// Takes the object's audio source.
    void Start() override;
    /// Plays the click once (clicks may overlap).
    void PlayButtonClick();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("ButtonClickClip", &ClickSound::ButtonClickClip)
            .Operation("PlayButtonClick", &ClickSound::PlayButtonClick);
    }

private:
    engine::Handle<engine::AudioSource> source_;
};

}  // namespace game
