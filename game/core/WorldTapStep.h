#pragma once

#include "engine/scripting/ScriptStep.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace game {

/// A script step that taps an object of the 3D world as a finger would: the touch goes down
/// where the main camera shows the object's centre and lifts in the next frame. It fails when
/// no active object has the name, the object is behind the camera or off the screen, a widget
/// covers it, or the touch would land on another collider first; with a patience of some
/// seconds it waits that long (a camera may still be flying).
class WorldTapStep : public engine::ScriptStep {
public:
    /// A tap of the first active object with a name.
    WorldTapStep(std::string object, float patienceSeconds)
        : object_(std::move(object)), patience_(patienceSeconds) {}
    /// Puts the finger down once the object can be tapped, and lifts it a frame later.
    engine::StepStatus Tick(engine::Runtime& runtime, float frameSeconds) override;
    /// Reads {"tap_object": "Object", "seconds": patience}; nullptr with a problem when bad.
    static std::unique_ptr<engine::ScriptStep> FromLine(const nlohmann::json& line,
                                                        std::string& problem);

private:
    std::optional<std::string> WhyNot(engine::Runtime& runtime);

    std::string object_;
    float patience_;
    std::optional<glm::vec2> down_;
};

}  // namespace game
