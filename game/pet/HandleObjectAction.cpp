/*
 * Turns trigger contacts into offers, a press into an action, and an action into a timed lock of
 * the controls. Offer stores the object in CurrentActionObject and shows the button; HandleAction
 * then starts the interaction and passes the tag to RunPetSide, which picks the pet's move and the
 * lock time. LockControls schedules KillJoystick and ReturnControllers by the names Describe
 * declares. While a kill is pending or hidingAction is set, Offer turns new objects down.
 */
#include "game/pet/HandleObjectAction.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/core/SetActive.h"
#include "game/interactions/Interaction.h"
#include "game/interactions/ItemInteract.h"
#include "game/interactions/ride/ClimbObjectInteraction.h"
#include "game/interactions/ride/PathSplineInteraction.h"
#include "game/interactions/ride/RideObjectInteraction.h"
#include "game/pet/CatSoundEffects.h"
#include "game/pet/JoystickEventAnimator.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

// The controls go off a moment after the press, so the press itself finishes cleanly.
constexpr float kKillDelay = 0.1f;

}  // namespace

void HandleObjectAction::Describe(engine::TypeBuilder& b) {
    b.Field("JoyStick", &HandleObjectAction::JoyStick)
        .Field("HitButton", &HandleObjectAction::HitButton)
        .Field("JumpButton", &HandleObjectAction::JumpButton)
        .Field("NumSecsDelayScratch", &HandleObjectAction::NumSecsDelayScratch)
        .Field("NumSecsDelayEat", &HandleObjectAction::NumSecsDelayEat)
        .Field("NumSecSleep", &HandleObjectAction::NumSecSleep)
        .Field("NumSecSwitchOn", &HandleObjectAction::NumSecSwitchOn)
        .Field("NumSecHit", &HandleObjectAction::NumSecHit)
        .Field("NumSecJump", &HandleObjectAction::NumSecJump)
        .Field("NumSecWaitTimeDetault", &HandleObjectAction::NumSecWaitTimeDetault)
        .Field("NumSecBuildTimeDefault", &HandleObjectAction::NumSecBuildTimeDefault)
        .Field("NumSecRideDefault", &HandleObjectAction::NumSecRideDefault)
        .Field("NumSecClimbDefault", &HandleObjectAction::NumSecClimbDefault)
        .Field("JumpAtSpeed", &HandleObjectAction::JumpAtSpeed)
        .Field("CurrentActionObject", &HandleObjectAction::CurrentActionObject)
        .Field("hidingAction", &HandleObjectAction::hidingAction)
        .Operation("HandleAction", &HandleObjectAction::HandleAction)
        .Operation("KillJoystick", &HandleObjectAction::KillJoystick)
        .Operation("ReturnControllers", &HandleObjectAction::ReturnControllers)
        .Operation("LockControls", &HandleObjectAction::LockControls);
}

bool HandleObjectAction::IsActionTag(std::string_view tag) {
    return std::find(ActionTags.begin(), ActionTags.end(), tag) != ActionTags.end();
}

void HandleObjectAction::Start() {
    if (!JoyStick) JoyStick = scene().Find(JoystickEventAnimator::kMoveJoystick);
    if (!HitButton) HitButton = scene().Find("PunchButton");
    if (!JumpButton) JumpButton = scene().Find("JumpButton");
}

void HandleObjectAction::OnTriggerEnter(engine::Collider& other) {
    Offer(other.gameObject());
}

// Offering on every stay brings the button back once a lock ends with the pet still beside the
// object.
void HandleObjectAction::OnTriggerStay(engine::Collider& other) {
    Offer(other.gameObject());
}

void HandleObjectAction::Offer(engine::GameObject& object) {
    // Between the press and the lock the button stays hidden, so an action cannot start twice.
    if (hidingAction || IsInvoking("KillJoystick") || !IsActionTag(object.tag) ||
        object.IsBeingDestroyed())
        return;
    ShowActionButton(true);
    // With several objects in reach the last one offered wins, and the press acts on it alone.
    CurrentActionObject = &object;
}

void HandleObjectAction::OnTriggerExit(engine::Collider& other) {
    if (&other.gameObject() == CurrentActionObject.Get()) ShowActionButton(false);
}

// Catches an offered object that is destroyed, switched off or untagged in place, without waiting
// for an exit callback.
void HandleObjectAction::LateUpdate() {
    if (!buttonShown_) return;
    const engine::GameObject* object = CurrentActionObject.Get();
    if (!object || object->IsBeingDestroyed() || !object->activeInHierarchy() ||
        !IsActionTag(object->tag))
        ShowActionButton(false);
}

void HandleObjectAction::ShowActionButton(bool show) {
    buttonShown_ = show;
    if (Game* game = Game::Instance()) game->ShowHideActionButton(show);
}

void HandleObjectAction::HandleAction() {
    engine::Log::Info("HandleObjectAction HandleAction");
    // Hidden before the object is checked, so a press on a vanished object still clears the
    // button.
    ShowActionButton(false);
    engine::GameObject* object = CurrentActionObject.Get();
    if (!object || object->IsBeingDestroyed()) return;
    // The action belongs to the tag that offered it, even if the interaction untags the object.
    const std::string tag = object->tag;
    if (auto* item = object->GetComponent<ItemInteract>()) item->HandleInteractionScore();
    if (Interaction* interaction = Interaction::FirstOn(*object)) interaction->HandleInteraction();
    RunPetSide(*object, tag);
}

// HitTag, DriveOnTag, MoveAwayTag, GiveItemTag, DriveToTag and PopupObjectTag have no branch here,
// so they bring no move and no lock from this method. Where a branch plays a move, a missing
// JoystickEventAnimator skips the move but the lock is still taken.
void HandleObjectAction::RunPetSide(engine::GameObject& object, std::string_view tag) {
    auto* pet = gameObject().GetComponent<JoystickEventAnimator>();
    if (tag == ScratchTag) {
        if (auto* sounds = gameObject().GetComponent<CatSoundEffects>()) sounds->PlayCatNoiseOnce();
        if (pet) pet->Scratch(&object);
        LockControls(NumSecsDelayScratch);
    } else if (tag == EatDrinkTag) {
        if (pet) pet->EatDrink(&object);
        LockControls(NumSecsDelayEat);
    } else if (tag == SleepTag) {
        if (pet) pet->Sleep(&object);
        LockControls(NumSecSleep);
    } else if (tag == SwitchOnTag) {
        if (pet) pet->SwitchOnObject(&object);
        LockControls(NumSecSwitchOn);
    } else if (tag == HitWithPawTag) {
        if (pet) pet->HitWithPaw(&object);
        LockControls(NumSecHit);
    } else if (tag == JumpAtTag) {
        if (pet) pet->JumpAt(&object, JumpAtSpeed);
        LockControls(NumSecJump);
    } else if (tag == WaitTimeTagObject) {
        LockControls(NumSecWaitTimeDetault);
    } else if (tag == BuildObjectTagObject) {
        LockControls(NumSecBuildTimeDefault);
    } else if (tag == RideOnTag) {
        // Read after HandleInteraction has run, so a time the interaction sets for itself on
        // starting counts.
        const float seconds = RideTime(object);
        engine::Log::Infof("Ride time {}", seconds);
        LockControls(seconds);
    } else if (tag == ClimbObjectTag) {
        LockControls(ClimbTime(object));
    } else if (tag == TimeTrialObject) {
        if (Game* game = Game::Instance()) game->ShowTimeTrialInfo();
        // Removed even without a Game, so the object is not offered again.
        scene().Destroy(object);
    }
}

float HandleObjectAction::RideTime(const engine::GameObject& object) const {
    // A path ride's own time wins over a plain ride's.
    if (auto* path = object.GetComponent<PathSplineInteraction>()) return path->InteractTime;
    if (auto* ride = object.GetComponent<RideObjectInteraction>()) return ride->InteractTime;
    return NumSecRideDefault;
}

float HandleObjectAction::ClimbTime(const engine::GameObject& object) const {
    if (auto* climb = object.GetComponent<ClimbObjectInteraction>()) return climb->Speed;
    return NumSecClimbDefault;
}

void HandleObjectAction::LockControls(float seconds) {
    const double now = time().timeAsDouble();
    // The end of the lock only moves later. With a 15 second ride locked at time 100, a 4 second
    // lock at 105 compares 115 with 109, keeps 115 and returns the controls after 10 more seconds.
    // A negative time counts as 0.
    lockEnd_ = std::max(lockEnd_, now + std::max(seconds, 0.0f));
    Invoke("KillJoystick", kKillDelay);
    // The earlier return must be dropped, or it would end a longer new lock too soon.
    CancelInvoke("ReturnControllers");
    Invoke("ReturnControllers", static_cast<float>(lockEnd_ - now));
}

engine::OnScreenJoystick* HandleObjectAction::Joystick() {
    // A joystick under JoyStick is preferred to any other in the scene. A search that finds
    // nothing is not remembered, so the next call looks again.
    if (!joystick_) {
        engine::GameObject* object = JoyStick.Get();
        engine::OnScreenJoystick* own =
            object ? object->GetComponentInChildren<engine::OnScreenJoystick>(true) : nullptr;
        joystick_ = own ? own : scene().FindObjectOfType<engine::OnScreenJoystick>();
    }
    return joystick_.Get();
}

void HandleObjectAction::SetControls(bool on) {
    if (engine::OnScreenJoystick* joystick = Joystick()) {
        joystick->activated = on;
        joystick->SetEnabled(on);
    }
    SetActive(JumpButton, on);
    SetActive(HitButton, on);
    // Offer tests this flag, so controls and offers go off and on together, even with no joystick
    // found.
    hidingAction = !on;
}

void HandleObjectAction::KillJoystick() {
    engine::Log::Info("KillJoystick");
    SetControls(false);
    // LockControls is public, so a lock can begin while the button is showing; it is hidden here
    // too.
    ShowActionButton(false);
}

void HandleObjectAction::ReturnControllers() {
    engine::Log::Info("ReturnControllers");
    // A kill still pending (a lock shorter than its delay) must not land after the return.
    CancelInvoke("KillJoystick");
    // Of the joystick, SetControls switches only the component, so the object itself is made
    // active here.
    SetActive(JoyStick, true);
    SetControls(true);
}

}  // namespace game
