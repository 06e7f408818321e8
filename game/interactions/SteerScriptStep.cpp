/*
 * Walks the pet to a named object by writing the joystick axis on each running tick, so the pet
 * moves as it would under a player's hand. Tick settles the outcome first (missing, gone, arrived,
 * out of time) and only then asks StickToward for a new stick position. StickToward follows the
 * corners of a navigation path that it plans again at intervals. Each way out of Tick other than
 * Running releases the stick, or the pet would walk on after the step ended.
 */
#include "game/interactions/SteerScriptStep.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/ScriptFields.h"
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
// From this heading error on, the pet turns without walking.
constexpr float kSlowDegrees = 70;
constexpr float kSlowSpeed = 0.4f;
// Game seconds between two plans of the path.
constexpr float kReplanSeconds = 0.1f;

// Drops the height; the result's y holds the world's z, which matters in the angle formula below.
glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

}  // namespace

engine::StepStatus SteerScriptStep::Tick(engine::Runtime& runtime, float frameSeconds) {
    engine::Scene* scene = runtime.activeScene();
    engine::GameObject* pet = scene ? scene->Find(InteractionSteps::kPetRoot) : nullptr;
    if (!started_) {
        // The target is chosen once, so that among pick-ups of one name the walk keeps to one.
        started_ = true;
        object_ = scene ? scene->Find(target_) : nullptr;
    }
    engine::GameObject* target = object_.Get();
    // An unset handle means that the lookup on the first tick found nothing. A handle that was set
    // but no longer yields an object is the next case, since the target existed and then went
    // away.
    if (!pet || object_.IsUnset()) {
        ReleaseStick(runtime);
        return Fail(fmt::format("cannot steer the pet to '{}': {} is not in the scene", target_,
                                pet ? "the object" : "the pet"));
    }
    if (!target || target->IsBeingDestroyed()) {
        ReleaseStick(runtime);
        // Disappearing is the success condition of a pick-up, whatever removed the object; for a
        // reach it is a failure.
        if (goal_ == Goal::PickUp) return engine::StepStatus::Done;
        return Fail(fmt::format("'{}' was gone before the pet reached it", target_));
    }
    // Tested before the time limit, so a pet that arrives just as the time runs out still
    // succeeds.
    if (goal_ == Goal::Reach && Arrived(*pet, *target)) {
        ReleaseStick(runtime);
        return engine::StepStatus::Done;
    }
    if (secondsLeft_ <= 0) {
        ReleaseStick(runtime);
        const glm::vec3 at = pet->transform().position();
        return Fail(fmt::format("the pet did not {} '{}' in time (it stopped at {:.2f}, {:.2f})",
                                goal_ == Goal::PickUp ? "pick up" : "reach", target_, at.x, at.z));
    }
    secondsLeft_ -= frameSeconds;
    // The scene can be dereferenced here: a null scene leaves the pet null, and that has already
    // returned.
    runtime.input().SetAxis(engine::Input::kJoystickAxis,
                            StickToward(*scene, *pet, target->transform().position(), frameSeconds));
    return engine::StepStatus::Running;
}

bool SteerScriptStep::Arrived(const engine::GameObject& pet,
                              const engine::GameObject& target) const {
    // A recorded bump counts as arrival at whatever distance the pet is now.
    if (const auto* bumped = target.GetComponent<ItemCollision>(); bumped && bumped->Collided())
        return true;
    // Measured to the nearest side of the object's box, so large furniture counts as reached
    // along its whole length.
    const glm::vec2 centre = Flat(target.transform().position());
    // The scale is taken as the box's full size along the world axes; rotation is not considered.
    // The absolute value keeps a mirrored object's negative scale from swapping the clamp bounds.
    // With centre (10, 0) and scale 4 by 1, the half size is (2, 0.5); a pet at (7.5, 0) has its
    // nearest point at (8, 0), 0.5 away, which is within the default reach of 0.75.
    const glm::vec2 half = glm::abs(Flat(target.transform().lossyScale())) * 0.5f;
    const glm::vec2 from = Flat(pet.transform().position());
    const glm::vec2 nearest = glm::clamp(from, centre - half, centre + half);
    return glm::length(nearest - from) <= reach_;
}

glm::vec2 SteerScriptStep::StickToward(engine::Scene& scene, const engine::GameObject& pet,
                                       glm::vec3 goal, float frameSeconds) {
    const glm::vec3 from = pet.transform().position();
    secondsToReplan_ -= frameSeconds;
    // The countdown starts at zero, so the first call plans a path before any corner is used.
    if (secondsToReplan_ <= 0) {
        corners_ = engine::NavMesh::CalculatePath(scene, from, goal).corners;
        secondsToReplan_ = kReplanSeconds;
    }
    // The goal itself is the fallback when the path has no corners or all of them are already
    // close.
    glm::vec3 next = goal;
    for (const glm::vec3& corner : corners_)
        if (glm::length(Flat(corner) - Flat(from)) > kCornerPassed) {
            next = corner;
            break;
        }
    const glm::vec2 way = Flat(next) - Flat(from);
    const glm::vec2 facing = Flat(pet.transform().forward());
    // Standing on the point or facing straight up or down leaves no usable direction, so the stick
    // is centred.
    if (glm::length(way) < 1e-4f || glm::length(facing) < 1e-4f) return {0, 0};
    // Turning about the up axis by a positive angle swings +Z toward +X.
    const float error = glm::degrees(
        std::atan2(facing.y * way.x - facing.x * way.y, facing.x * way.x + facing.y * way.y));
    // Facing +Z with the way toward (1, 1) gives an error of 45 degrees: 45 / 25 is clamped to a
    // full turn of 1, and the speed is 0.4. An error of 10 degrees gives a turn of 0.4 at full
    // speed.
    const float turn = std::clamp(error / kFullTurnDegrees, -1.0f, 1.0f);
    const float size = std::abs(error);
    const float speed = size < kStraightDegrees ? 1.0f : size < kSlowDegrees ? kSlowSpeed : 0.0f;
    return {turn, speed};
}

void SteerScriptStep::ReleaseStick(engine::Runtime& runtime) {
    runtime.input().SetAxis(engine::Input::kJoystickAxis, glm::vec2(0));
}

std::unique_ptr<SteerScriptStep> SteerScriptStep::FromLine(const nlohmann::json& line,
                                                           const char* key, Goal goal,
                                                           std::string& problem) {
    auto name = engine::ScriptFields::Name(line, key, problem);
    if (!name) return nullptr;
    // Tick reads the reach for Goal::Reach alone, so a pick-up can do with 0.
    const float reachFallback = goal == Goal::Reach ? kDefaultReach : 0;
    auto reach = engine::ScriptFields::NumberOr(line, "reach", reachFallback, 100, problem);
    if (!reach) return nullptr;
    auto seconds = engine::ScriptFields::NumberOr(line, "seconds", kDefaultSeconds, 3600, problem);
    if (!seconds) return nullptr;
    return std::make_unique<SteerScriptStep>(*name, goal, *reach, *seconds);
}

void SteerScriptStep::Register(engine::InputScript& script) {
    // The word "steer" is both the step kind and the key that holds the object's name.
    script.RegisterStep("steer", [](const nlohmann::json& line, std::string& problem) {
        return FromLine(line, "steer", Goal::Reach, problem);
    });
}

}  // namespace game
