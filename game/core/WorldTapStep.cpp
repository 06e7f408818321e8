/*
 * Simulates a finger tap on a named world object over two or more ticks. Until the tap is
 * possible, Tick asks WhyNot for an obstacle and waits while patience remains. Once the way is
 * clear, WhyNot leaves the touch point in down_, Tick presses there, and the next tick lifts the
 * finger and finishes the step.
 */
#include "game/core/WorldTapStep.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRay.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/ScreenPicker.h"
#include "engine/scripting/ScriptFields.h"
#include "engine/scripting/TapStep.h"

#include <fmt/format.h>

namespace game {

std::optional<std::string> WorldTapStep::WhyNot(engine::Runtime& runtime) {
    engine::Scene* scene = runtime.activeScene();
    engine::GameObject* object = scene ? scene->Find(object_) : nullptr;
    if (!object) return fmt::format("no active object named '{}' to tap", object_);
    const engine::Camera* camera = engine::Camera::Main(*scene);
    if (!camera) return "no camera shows the world";
    const glm::vec3 screen = camera->WorldToScreenPoint(object->transform().position());
    const glm::vec2 point(screen.x, screen.y);
    const glm::vec2 size = runtime.input().screenSize();
    // A point behind the camera can still project to coordinates inside the screen, so the depth
    // is checked as well.
    if (screen.z <= 0 || !engine::RectContains({0, 0, size.x, size.y}, point))
        return fmt::format("'{}' is off the screen", object_);
    // The interface is tested before the world, as a widget at this point would take the touch.
    if (engine::ScreenPicker::TopAt(*scene, point))
        return fmt::format("'{}' is covered by the interface", object_);
    const engine::CameraRay ray = camera->ScreenPointToRay(point);
    auto hit = engine::Physics::Raycast(*scene, ray.origin, ray.direction, camera->farClipPlane);
    // The first collider hit must sit on the named object itself; one on a child object counts as
    // a miss.
    if (!hit || !hit->collider || &hit->collider->gameObject() != object)
        return fmt::format("a tap at '{}' does not reach its collider", object_);
    // Success has this side effect: Tick reads the point for the press and takes it as the sign
    // that the finger is down.
    down_ = point;
    return std::nullopt;
}

engine::StepStatus WorldTapStep::Tick(engine::Runtime& runtime, float frameSeconds) {
    // The lift comes before any new check and uses the saved point, so an object or camera that
    // moved since the press cannot spoil the tap.
    if (down_) {
        runtime.input().EndTouch(engine::TapStep::kScriptFinger, *down_);
        return engine::StepStatus::Done;
    }
    if (std::optional<std::string> reason = WhyNot(runtime)) {
        down_.reset();
        // Patience is tested before the frame is taken off: with 1 second and half-second frames,
        // two ticks wait and the third fails. With none, the first obstacle fails the step.
        if (patience_ <= 0) return Fail(*reason);
        patience_ -= frameSeconds;
        return engine::StepStatus::Running;
    }
    runtime.input().BeginTouch(engine::TapStep::kScriptFinger, *down_);
    return engine::StepStatus::Running;
}

std::unique_ptr<engine::ScriptStep> WorldTapStep::FromLine(const nlohmann::json& line,
                                                           std::string& problem) {
    auto name = engine::ScriptFields::Name(line, "tap_object", problem);
    if (!name) return nullptr;
    auto patience = engine::ScriptFields::NumberOr(line, "seconds", 0, 3600, problem);
    if (!patience) return nullptr;
    return std::make_unique<WorldTapStep>(*name, *patience);
}

}  // namespace game
