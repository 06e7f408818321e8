#include "game/interactions/SteerScriptStep.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Runtime.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/ItemCollision.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Corners closer than this to the pet count as passed.
constexpr float kCornerPassed = 0.3f;
// Degrees of heading error that give a full turn of the stick.
constexpr float kFullTurnDegrees = 25;
// Within this heading error the pet walks at full speed, within the wider one slowly.
constexpr float kStraightDegrees = 30;
constexpr float kSlowDegrees = 70;
constexpr float kSlowSpeed = 0.4f;

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

std::optional<float> NumberOr(const nlohmann::json& line, const char* key, float fallback,
                              float most, std::string& problem) {
    if (!line.contains(key)) return fallback;
    const nlohmann::json& value = line[key];
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
        value.get<double>() > most) {
        problem = fmt::format("\"{}\" needs a number from 0 to {}", key, most);
        return std::nullopt;
    }
    return value.get<float>();
}

}  // namespace

bool SteerScriptStep::Tick(engine::Runtime& runtime, float frameSeconds) {
    engine::Scene* scene = runtime.activeScene();
    engine::GameObject* pet = scene ? scene->Find(InteractionSteps::kPetRoot) : nullptr;
    engine::GameObject* target = scene ? scene->Find(target_) : nullptr;
    if (!pet || !target) {
        engine::Log::Errorf("Script: cannot steer the pet to '{}': {} is not in the scene", target_,
                            pet ? "the object" : "the pet");
        return Finish(runtime);
    }
    if (Arrived(*pet, *target)) return Finish(runtime);
    if (secondsLeft_ <= 0) {
        const glm::vec3 at = pet->transform().position();
        engine::Log::Errorf(
            "Script: the pet did not reach '{}' in time (it stopped at {:.2f}, {:.2f})", target_,
            at.x, at.z);
        return Finish(runtime);
    }
    secondsLeft_ -= frameSeconds;
    runtime.input().SetAxis(engine::Input::kJoystickAxis,
                            StickToward(*scene, *pet, target->transform().position()));
    return false;
}

bool SteerScriptStep::Arrived(const engine::GameObject& pet,
                              const engine::GameObject& target) const {
    if (const auto* bumped = target.GetComponent<ItemCollision>(); bumped && bumped->Collided())
        return true;
    // Measured to the nearest side of the object's box, so large furniture counts as reached
    // along its whole length.
    const glm::vec2 centre = Flat(target.transform().position());
    const glm::vec2 half = glm::abs(Flat(target.transform().lossyScale())) * 0.5f;
    const glm::vec2 from = Flat(pet.transform().position());
    const glm::vec2 nearest = glm::clamp(from, centre - half, centre + half);
    return glm::length(nearest - from) <= reach_;
}

glm::vec2 SteerScriptStep::StickToward(engine::Scene& scene, const engine::GameObject& pet,
                                       glm::vec3 goal) {
    const glm::vec3 from = pet.transform().position();
    glm::vec3 next = goal;
    for (const glm::vec3& corner : engine::NavMesh::CalculatePath(scene, from, goal).corners)
        if (glm::length(Flat(corner) - Flat(from)) > kCornerPassed) {
            next = corner;
            break;
        }
    const glm::vec2 way = Flat(next) - Flat(from);
    const glm::vec2 facing = Flat(pet.transform().forward());
    if (glm::length(way) < 1e-4f || glm::length(facing) < 1e-4f) return {0, 0};
    // Turning about the up axis by a positive angle swings +Z toward +X.
    const float error = glm::degrees(
        std::atan2(facing.y * way.x - facing.x * way.y, facing.x * way.x + facing.y * way.y));
    const float turn = std::clamp(error / kFullTurnDegrees, -1.0f, 1.0f);
    const float size = std::abs(error);
    const float speed = size < kStraightDegrees ? 1.0f : size < kSlowDegrees ? kSlowSpeed : 0.0f;
    return {turn, speed};
}

bool SteerScriptStep::Finish(engine::Runtime& runtime) {
    runtime.input().SetAxis(engine::Input::kJoystickAxis, glm::vec2(0));
    return true;
}

void SteerScriptStep::Register(engine::InputScript& script) {
    script.RegisterStep(
        "steer",
        [](const nlohmann::json& line,
           std::string& problem) -> std::unique_ptr<engine::ScriptStep> {
            const nlohmann::json& name = line["steer"];
            if (!name.is_string() || name.get<std::string>().empty()) {
                problem = "\"steer\" needs a non-empty object name";
                return nullptr;
            }
            auto reach = NumberOr(line, "reach", kDefaultReach, 100, problem);
            auto seconds = NumberOr(line, "seconds", kDefaultSeconds, 3600, problem);
            if (!reach || !seconds) return nullptr;
            return std::make_unique<SteerScriptStep>(name.get<std::string>(), *reach, *seconds);
        });
}

}  // namespace game
