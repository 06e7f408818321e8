#pragma once

#include "engine/scripting/InputScript.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// A script step that steers the pet with the joystick toward a named object along the
/// navigation mesh until the pet is within reach of it (or has bumped it), so that scripts do not
/// depend on exact timings: {"steer": "Object", "reach": metres, "seconds": most seconds}. Not
/// getting there in time is an error in the log.
class SteerScriptStep : public engine::ScriptStep {
public:
    /// Distance across the floor from the pet's centre to the object's box that counts as reached
    /// (inside the pet's action volume).
    static constexpr float kDefaultReach = 0.75f;
    /// Frame seconds after which the step gives up.
    static constexpr float kDefaultSeconds = 30;

    /// A step toward an object.
    SteerScriptStep(std::string target, float reach, float seconds)
        : target_(std::move(target)), reach_(reach), secondsLeft_(seconds) {}
    /// Sets the joystick for the coming frame; true once the pet is there or time is up.
    bool Tick(engine::Runtime& runtime, float frameSeconds) override;

    /// Adds the step kind "steer" to a script.
    static void Register(engine::InputScript& script);

private:
    bool Arrived(const engine::GameObject& pet, const engine::GameObject& target) const;
    static glm::vec2 StickToward(engine::Scene& scene, const engine::GameObject& pet,
                                 glm::vec3 goal);
    bool Finish(engine::Runtime& runtime);

    std::string target_;
    float reach_;
    float secondsLeft_;
};

}  // namespace game
