#pragma once

#include "engine/scripting/ScriptStep.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {
class InputScript;
}

namespace game {

/// A script step that plays the jumping mini-game as a careful player would: for a number of
/// seconds it taps the screen whenever the dog sinks below the middle of the next pillar's gap
/// (or of the sky when no pillar is ahead). It only taps; the game decides what a tap does. It
/// ends early once the run is over, and fails when the scene has no running dog game.
class FlapScriptStep : public engine::ScriptStep {
public:
    /// Flaps for a number of frame seconds.
    explicit FlapScriptStep(float seconds) : seconds_(seconds) {}
    /// Lifts last frame's finger and taps again when the dog is too low.
    engine::StepStatus Tick(engine::Runtime& runtime, float frameSeconds) override;
    /// Adds {"flap": seconds} to a script.
    static void Register(engine::InputScript& script);

private:
    float seconds_;
    bool fingerDown_ = false;
};

}  // namespace game
