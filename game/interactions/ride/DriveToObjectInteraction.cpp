/*
 * Runs a drive with a goal: boarding shows the arrow and the message and ties the wheel clip's
 * speed to the joystick, and Disembark takes the arrow and handlers away, scores the destination
 * and hands over. Reaching the destination goes through the same Disembark. The two subscription
 * ids are kept from boarding until then, because they are needed to release the handlers.
 */
#include "game/interactions/ride/DriveToObjectInteraction.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/physics/Collider.h"
#include "game/core/SetActive.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/ItemInteract.h"
#include "game/interactions/SpeechBubble.h"

namespace game {
namespace {

constexpr float kBubbleSeconds = 5;

}  // namespace

void DriveToObjectInteraction::Start() {
    bubble_ = SpeechBubble::Find(scene());
    HideParticles();
    SetActive(DirectionalArrow, false);
    SetWheelSpeed(0);
}

void DriveToObjectInteraction::HandleInteraction() {
    engine::Log::Info("DriveToObjectInteraction HandleInteraction");
    // Read before Board, since afterwards a first boarding and a repeated one look the same.
    // Subscribing again on a repeat would overwrite both ids, and Unsubscribe could no longer
    // release the first pair of handlers.
    const bool wasDriving = driving();
    Board({LimitSpeed, LimitTurnSpeed}, nullptr);
    if (!driving()) return;
    SetActive(DirectionalArrow, true);
    if (!MessageText.empty()) {
        SpeechBubble::Show(bubble_.Get(), MessageText);
        Invoke("HideBubble", kBubbleSeconds);
    }
    engine::OnScreenJoystick* joystick = controls_.joystick();
    if (wasDriving || !joystick) return;
    moveSubscription_ = joystick->Subscribe(
        *this, engine::JoystickEvent::Move,
        [this](engine::OnScreenJoystick&, glm::vec2 axis) {
            // The vertical axis becomes the clip speed unscaled: an axis of (0.3, 0.5) gives 0.5,
            // and a purely sideways push gives 0.
            if (gameObject().GetComponent<engine::Animation>()) SetWheelSpeed(axis.y);
        });
    endSubscription_ = joystick->Subscribe(
        *this, engine::JoystickEvent::MoveEnd,
        [this](engine::OnScreenJoystick&, glm::vec2) { SetWheelSpeed(0); });
}

void DriveToObjectInteraction::Disembark() {
    if (!driving()) return;
    Alight();
    SetActive(DirectionalArrow, false);
    Unsubscribe();
    // The handlers have just been released, so no MoveEnd will bring the wheels to rest if the
    // stick is still held.
    SetWheelSpeed(0);
    if (engine::GameObject* destination = DriveToPoint.Get())
        if (auto* item = destination->GetComponent<ItemInteract>()) item->HandleInteractionScore();
    SetPetDown();
    InteractionSteps::Untag(gameObject());
    HandleFollowOnInteraction();
}

void DriveToObjectInteraction::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* destination = DriveToPoint.Get();
    if (!destination || &other.gameObject() != destination || !driving()) return;
    Disembark();
    // Disembark by itself scores the destination but leaves it active; an arrival also takes it
    // away.
    destination->SetActive(false);
}

void DriveToObjectInteraction::HideBubble() {
    SpeechBubble::Hide(bubble_.Get());
}

void DriveToObjectInteraction::SetPetDown() {
    // The position is read as the drive ends, so the pet is set down by where the vehicle stopped,
    // not where it got on.
    carried_.SetDown(transform().position());
}

void DriveToObjectInteraction::SetWheelSpeed(float speed) {
    if (WheelAnimation.empty()) return;
    if (auto* animation = gameObject().GetComponentInChildren<engine::Animation>(true))
        animation->SetSpeed(WheelAnimation, speed);
}

void DriveToObjectInteraction::Unsubscribe() {
    if (engine::OnScreenJoystick* joystick = controls_.joystick()) {
        joystick->Unsubscribe(moveSubscription_);
        joystick->Unsubscribe(endSubscription_);
    }
    moveSubscription_ = endSubscription_ = 0;
}

void DriveToObjectInteraction::Describe(engine::TypeBuilder& b) {
    VehicleDrive::Describe(b);
    b.Field("DriveToPoint", &DriveToObjectInteraction::DriveToPoint)
        .Field("MessageText", &DriveToObjectInteraction::MessageText)
        .Field("DirectionalArrow", &DriveToObjectInteraction::DirectionalArrow)
        .Field("LimitTurnSpeed", &DriveToObjectInteraction::LimitTurnSpeed)
        .Field("WheelAnimation", &DriveToObjectInteraction::WheelAnimation)
        .Operation("HideBubble", &DriveToObjectInteraction::HideBubble);
}

}  // namespace game
