#pragma once

#include "engine/scripting/ScriptStep.h"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class InputScript;
}

namespace game {

/// A script step that drags one finger across the screen, from a point to a point over some
/// seconds, and lifts it: {"swipe": [x, y], "to": [x, y], "seconds": s}, with points as shares
/// of the screen's width and height from the bottom left.
class SwipeScriptStep : public engine::ScriptStep {
public:
    /// A swipe between two screen shares over some seconds.
    SwipeScriptStep(glm::vec2 from, glm::vec2 to, float seconds);
    /// Puts the finger down, moves it and lifts it at the end.
    engine::StepStatus Tick(engine::Runtime& runtime, float frameSeconds) override;
    /// Reads a script line; nullptr with a problem when it is malformed.
    static std::unique_ptr<engine::ScriptStep> FromLine(const nlohmann::json& line, std::string& problem);
    /// Adds the step to a script.
    static void Register(engine::InputScript& script);

private:
    glm::vec2 from_;
    glm::vec2 to_;
    float seconds_;
    float elapsed_ = 0;
    bool down_ = false;
};

}  // namespace game
