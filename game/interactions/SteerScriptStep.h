#pragma once

#include "engine/core/Handle.h"
#include "engine/scripting/ScriptStep.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputScript;
class Scene;
}  // namespace engine

namespace game {

/// A script step that steers the pet with the joystick toward a named object along the
/// navigation mesh, so that scripts do not depend on exact timings:
/// {"steer": "Object", "reach": metres, "seconds": most seconds}. It is done when the pet is
/// within reach of the object (or has bumped it), or, for a pick-up, when the pet has picked it
/// up by walking into it. It fails when the pet or the object is missing, or when the pet does not
/// get there in time.
class SteerScriptStep : public engine::ScriptStep {
public:
    /// Distance across the floor from the pet's centre to the object's box that counts as reached
    /// (inside the pet's action volume).
    static constexpr float kDefaultReach = 0.75f;
    /// Frame seconds after which the step gives up.
    static constexpr float kDefaultSeconds = 30;

    /// When the walk is over.
    enum class Goal {
        Reach,   ///< the pet is within reach of the object or has bumped it
        PickUp,  ///< the object is gone (the pet walked into its trigger and collected it)
    };

    /// A walk toward the first active object with a name.
    SteerScriptStep(std::string target, Goal goal, float reach, float seconds)
        : target_(std::move(target)), goal_(goal), reach_(reach), secondsLeft_(seconds) {}
    /// Sets the joystick for the coming frame; done once the goal holds.
    engine::StepStatus Tick(engine::Runtime& runtime, float frameSeconds) override;

    /// Reads a walk from a line: the object's name at the key, "reach" (for Goal::Reach) and
    /// "seconds"; nullptr with a problem when the line is bad.
    static std::unique_ptr<SteerScriptStep> FromLine(const nlohmann::json& line, const char* key,
                                                     Goal goal, std::string& problem);
    /// Adds the step kind "steer" to a script.
    static void Register(engine::InputScript& script);

private:
    bool Arrived(const engine::GameObject& pet, const engine::GameObject& target) const;
    glm::vec2 StickToward(engine::Scene& scene, const engine::GameObject& pet, glm::vec3 goal,
                          float frameSeconds);
    static void ReleaseStick(engine::Runtime& runtime);

    std::string target_;
    Goal goal_;
    float reach_;
    float secondsLeft_;
    bool started_ = false;
    engine::Handle<engine::GameObject> object_;
    // The path is planned again a few times a second, as a player glances at the way ahead.
    std::vector<glm::vec3> corners_;
    float secondsToReplan_ = 0;
};

}  // namespace game
