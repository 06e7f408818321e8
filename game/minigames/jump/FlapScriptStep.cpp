/*
 * Plays the game through the input system, as a finger would. Each tick first lifts the finger of
 * the previous one, then looks up the manager and its dog, and taps mid-screen if the dog is
 * sinking too far below its aim. The aim is worked out afresh each time from the pillars in the
 * scene and the box colliders of their children, so nothing but the time left and the finger's
 * state is kept between ticks.
 */
#include "game/minigames/jump/FlapScriptStep.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/ScriptFields.h"
#include "engine/scripting/TapStep.h"
#include "game/minigames/jump/DogGamePlayer.h"
#include "game/minigames/jump/GameManager.h"
#include "game/minigames/jump/Pillar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace game {
namespace {

// The height the dog keeps when no pillar is ahead.
constexpr float kSkyMiddle = 2;
// How far below the aim the dog may sink before the next tap.
constexpr float kSlack = 0.4f;

// The middle of a pillar's gap: halfway between the top of the lower part and the bottom of
// the upper one.
std::optional<float> GapMiddle(const engine::GameObject& pillar) {
    // The infinities stand for a part not found yet; if either remains after the loop, the pillar
    // has no measurable gap.
    float lowerTop = -std::numeric_limits<float>::infinity();
    float upperBottom = std::numeric_limits<float>::infinity();
    const float origin = pillar.transform().position().y;
    for (const engine::Transform* child : pillar.transform().children()) {
        const auto* box = child->gameObject().GetComponent<engine::BoxCollider2D>();
        if (!box) continue;
        const float centre = child->position().y + box->Offset.y * child->lossyScale().y;
        const float half = box->Size.y * child->lossyScale().y / 2;
        // With the pillar at 0 and boxes 6 high, one centred at -4 is the lower part with its top
        // at -1, and one at 6 is the upper part with its bottom at 3, so the middle is 1.
        if (centre < origin + half) lowerTop = std::max(lowerTop, centre + half);
        else upperBottom = std::min(upperBottom, centre - half);
    }
    if (!std::isfinite(lowerTop) || !std::isfinite(upperBottom)) return std::nullopt;
    return (lowerTop + upperBottom) / 2;
}

// Where the dog should be: the gap of the nearest pillar it has not cleared yet.
float Aim(const engine::Scene& scene, float dogX) {
    float nearest = std::numeric_limits<float>::infinity();
    float aim = kSkyMiddle;
    for (const Pillar* pillar : scene.FindObjectsOfType<Pillar>()) {
        const float x = pillar->transform().position().x;
        // A pillar counts until it is more than 0.8 behind: for a dog at 0, one at -0.5 is still
        // aimed at and one at -1 is not.
        if (x < dogX - 0.8f || x >= nearest) continue;
        if (auto middle = GapMiddle(pillar->gameObject())) {
            // Set only once a gap is found, so a pillar without one cannot hide a usable pillar
            // further on.
            nearest = x;
            aim = *middle;
        }
    }
    return aim;
}

}  // namespace

engine::StepStatus FlapScriptStep::Tick(engine::Runtime& runtime, float frameSeconds) {
    engine::Input& input = runtime.input();
    const glm::vec2 middle = input.screenSize() / 2.0f;
    // Done before any return, so the finger is not left down when the step ends or fails. The lift
    // also lets the next tap begin as a new touch, which is what GameManager looks for.
    if (fingerDown_) {
        input.EndTouch(engine::TapStep::kScriptFinger, middle);
        fingerDown_ = false;
    }
    engine::Scene* scene = runtime.activeScene();
    const GameManager* manager = scene ? scene->FindObjectOfType<GameManager>() : nullptr;
    const DogGamePlayer* dog = manager ? manager->player.Get() : nullptr;
    if (!dog) return Fail("no dog game is running to flap in");
    // Time is tested before it is reduced: 0.05 seconds at 0.02 per frame gives three running
    // ticks, and the fourth reports Done.
    if (manager->isGameOver || seconds_ <= 0) return engine::StepStatus::Done;
    seconds_ -= frameSeconds;
    const auto* body = dog->gameObject().GetComponent<engine::Rigidbody2D>();
    const glm::vec3 position = dog->transform().position();
    const bool sinking = !body || body->velocity().y <= 0;
    // With no pillar ahead the aim is 2, so a tap comes below 1.6. Waiting until the dog sinks
    // keeps a jump from being restarted while it still rises.
    if (sinking && position.y < Aim(*scene, position.x) - kSlack) {
        input.BeginTouch(engine::TapStep::kScriptFinger, middle);
        fingerDown_ = true;
    }
    return engine::StepStatus::Running;
}

void FlapScriptStep::Register(engine::InputScript& script) {
    script.RegisterStep("flap", [](const nlohmann::json& line, std::string& problem)
                                    -> std::unique_ptr<engine::ScriptStep> {
        auto seconds = engine::ScriptFields::Seconds(line, "flap", problem);
        if (!seconds) return nullptr;
        return std::make_unique<FlapScriptStep>(*seconds);
    });
}

}  // namespace game
