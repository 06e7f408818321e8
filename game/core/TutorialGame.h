#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// The tutorial room's controller: shows the instructions, runs the countdown when the player
/// starts it, and returns to the start menu, open on the pet panel, when the time is up or the
/// player skips.
class TutorialGame : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TutorialGame";

    /// The tutorial now loaded, or nullptr.
    static TutorialGame* Instance();
    /// The countdown when the start menu asked for an advert first, or is not there: 180 s.
    static constexpr int LongCountdown = 180;
    /// The countdown otherwise.
    static constexpr int ShortCountdown = 60;

    /// The instructions panel.
    engine::Handle<engine::GameObject> TutorialUIPanel;
    /// The clock's panel.
    engine::Handle<engine::GameObject> TimerPanel;
    /// Holds the countdown clock in its children.
    engine::Handle<engine::GameObject> TimerLabel;
    /// Kept from the scene data.
    std::string DefaultStartLevel = "Beach";

    /// Becomes the instance.
    void Awake() override;
    /// Shows the instructions; the tutorial always keeps hard shadows.
    void Start() override;
    /// Starts the countdown (the instructions panel's start button).
    void StartTimeTrial();
    /// Leaves for the start menu, which opens on the pet panel.
    void SkipTutorial();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
