/*
 * Swaps the on-screen controls between the pet and a vehicle. Find caches the joystick and pet
 * controller, HandOver redirects them, and Return undoes that using the speeds and buttons
 * HandOver remembered. The handed-over flag ties the two together, so Find has to run first and
 * Return acts once per drive.
 */
#include "game/interactions/ride/VehicleControls.h"

#include "engine/core/Scene.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "game/core/SetActive.h"
#include "game/interactions/InteractionSteps.h"
#include "game/pet/JoystickEventAnimator.h"

namespace game {
namespace {

constexpr std::string_view kJoystick = "Move_Turn_Joystick";

// Aims a stop button (an on-screen button or a widget's click list) at a receiver.
void AimButton(engine::GameObject& button, engine::GameObject& receiver) {
    // An object may carry either kind of button or both, so both are checked; for a widget only
    // the receiver of each click action changes.
    if (auto* onScreen = button.GetComponent<engine::OnScreenButton>())
        onScreen->SetReceiver(&receiver);
    if (auto* widget = button.GetComponent<engine::Button>())
        for (engine::UiAction& action : widget->onClick) action.target = &receiver;
}

}  // namespace

void VehicleControls::Find(engine::Scene& scene) {
    // The lookup is skipped while the cached handle still resolves, so calling Find again is
    // cheap.
    if (!joystick_.Get())
        if (engine::GameObject* object = scene.Find(kJoystick))
            joystick_ = object->GetComponentInChildren<engine::OnScreenJoystick>(true);
    if (!petController_.Get())
        if (engine::GameObject* pet = scene.Find(InteractionSteps::kPetRoot))
            petController_ = pet->GetComponent<JoystickEventAnimator>();
}

engine::OnScreenJoystick* VehicleControls::joystick() const {
    return joystick_.Get();
}

void VehicleControls::HandOver(engine::Transform& steered, Limits limits,
                               engine::GameObject& vehicle, engine::GameObject* stopButton,
                               engine::GameObject* jumpButton, engine::GameObject* punchButton) {
    if (engine::OnScreenJoystick* joystick = joystick_.Get()) {
        // Only the first hand-over records the speeds; a repeated one would otherwise save the
        // vehicle's limits as the pet's own.
        if (!handedOver_) initialSpeed_ = joystick->speed;
        joystick->SetTargets(&steered);
        // Move is y and turn is x: limits of move 4 and turn 0 change a speed of (2, 3) to (2, 4).
        if (limits.move != 0) joystick->speed.y = limits.move;
        if (limits.turn != 0) joystick->speed.x = limits.turn;
    }
    handedOver_ = true;
    jumpButton_ = jumpButton;
    punchButton_ = punchButton;
    stopButton_ = stopButton;
    SetActive(jumpButton_, false);
    SetActive(punchButton_, false);
    if (stopButton) {
        stopButton->SetActive(true);
        AimButton(*stopButton, vehicle);
    }
    if (JoystickEventAnimator* controller = petController_.Get()) controller->SetEnabled(false);
}

void VehicleControls::Return(engine::GameObject* pet) {
    // Without this guard, a Return with no drive before it would set the joystick to the initial
    // speed of zero.
    if (!handedOver_) return;
    handedOver_ = false;
    if (engine::OnScreenJoystick* joystick = joystick_.Get()) {
        joystick->SetTargets(pet ? &pet->transform() : nullptr);
        joystick->speed = initialSpeed_;
    }
    SetActive(stopButton_, false);
    SetActive(jumpButton_, true);
    SetActive(punchButton_, true);
    if (JoystickEventAnimator* controller = petController_.Get()) controller->SetEnabled(true);
}

}  // namespace game
