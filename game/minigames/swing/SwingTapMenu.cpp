/*
 * Turns a finished touch into a button press: Update casts a ray from the main camera and passes
 * the hit collider's object to OnButton, which the concrete menu implements. The menu can answer
 * with PressButton for sound and pulse, and with LoadAfter to leave for another scene. Both start
 * routines that run on over later frames.
 */
#include "game/minigames/swing/SwingTapMenu.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/SceneManager.h"
#include "game/minigames/swing/SwingEasing.h"
#include "game/minigames/swing/SwingSound.h"

namespace game {
namespace {
constexpr float kRayLength = 1000;
constexpr float kPulseScale = 1.1f;
}  // namespace

void SwingTapMenu::Describe(engine::TypeBuilder& b) {
    b.Field("buttonAnimationSpeed", &SwingTapMenu::buttonAnimationSpeed)
        .Field("canTap", &SwingTapMenu::canTap)
        .Field("tapSfx", &SwingTapMenu::tapSfx);
}

void SwingTapMenu::Update() {
    const engine::Input& input = context().input;
    if (!canTap || input.touchCount() == 0) return;
    // Looks at the first touch alone, and the release point decides which button is meant,
    // wherever the touch began.
    const engine::Touch& touch = input.touches()[0];
    if (touch.phase != engine::TouchPhase::Ended) return;
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return;
    const engine::CameraRay ray = camera->ScreenPointToRay(touch.position);
    auto hit = engine::Physics::Raycast(scene(), ray.origin, ray.direction, kRayLength);
    if (hit && hit->collider) OnButton(hit->collider->gameObject());
}

void SwingTapMenu::PressButton(engine::GameObject& button) {
    PlaySwingSfx(*this, tapSfx);
    StartRoutine(Pulse(button));
}

void SwingTapMenu::LoadAfter(std::string sceneName, float delay) {
    canTap = false;
    StartRoutine(LoadLater(std::move(sceneName), delay));
}

engine::Routine SwingTapMenu::Pulse(engine::Handle<engine::GameObject> button) {
    if (!button.Get()) co_return;
    const glm::vec3 rest = button->transform().localScale();
    for (int way = 0; way < 2; ++way) {
        // The handle is tested again after each wait, since the button may be destroyed between
        // frames.
        for (float t = 0; t < 1 && button.Get();) {
            t += time().deltaTime() * buttonAnimationSpeed;
            const float from = way == 0 ? 1 : kPulseScale;
            const float to = way == 0 ? kPulseScale : 1;
            // The last step may carry t past 1, and EaseBetween clamps it so that each way ends on
            // its target. At speed 9 with frames of 0.05 s, t runs 0.45, 0.9, 1.35.
            button->transform().SetLocalScale(rest * EaseBetween(from, to, t));
            co_await engine::NextFrame();
        }
    }
}

// Takes the name by value, because the coroutine outlives the call that started it.
engine::Routine SwingTapMenu::LoadLater(std::string sceneName, float delay) {
    co_await engine::WaitForSeconds(delay);
    context().scenes.LoadScene(sceneName);
}

}  // namespace game
