#pragma once

#include "engine/core/GameObject.h"

#include <array>
#include <string_view>

namespace engine {
class OnScreenJoystick;
}

namespace game {

/// The pet's action handler: the pet's trigger volume finds tagged action objects, the action
/// button is shown next to them, and pressing it scores the object, starts its interaction,
/// plays the pet's part and locks the joystick and buttons for the action's time.
class HandleObjectAction : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HandleObjectAction";

    static constexpr std::string_view HitTag = "HitObject";                  ///< Hit action.
    static constexpr std::string_view ScratchTag = "ScratchObject";          ///< Scratch.
    static constexpr std::string_view EatDrinkTag = "EatDrinkObject";        ///< Eat or drink.
    static constexpr std::string_view SleepTag = "SleepObject";              ///< Sleep.
    static constexpr std::string_view SwitchOnTag = "SwitchOnObject";        ///< Switch on.
    static constexpr std::string_view HitWithPawTag = "HitWithPawObject";    ///< Paw hit.
    static constexpr std::string_view JumpAtTag = "JumpAtObject";            ///< Jump at.
    static constexpr std::string_view RideOnTag = "RideObject";              ///< Ride.
    static constexpr std::string_view DriveOnTag = "DriveObject";            ///< Drive.
    static constexpr std::string_view MoveAwayTag = "MoveAwayObject";        ///< Move away.
    static constexpr std::string_view GiveItemTag = "GiveItemObject";        ///< Give an item.
    static constexpr std::string_view DriveToTag = "DriveToObject";          ///< Drive to.
    static constexpr std::string_view ClimbObjectTag = "ClimbObject";        ///< Climb.
    static constexpr std::string_view PopupObjectTag = "PopupObject";        ///< Pop up.
    static constexpr std::string_view TimeTrialObject = "TimeTrialObject";   ///< Time trial.
    static constexpr std::string_view WaitTimeTagObject = "WaitTimeObject";  ///< Waiting.
    static constexpr std::string_view BuildObjectTagObject = "BuildObject";  ///< Building.
    /// Every tag that makes an object an action object.
    static constexpr std::array<std::string_view, 17> ActionTags = {HitTag,
                                                                    ScratchTag,
                                                                    EatDrinkTag,
                                                                    SleepTag,
                                                                    SwitchOnTag,
                                                                    HitWithPawTag,
                                                                    JumpAtTag,
                                                                    RideOnTag,
                                                                    DriveOnTag,
                                                                    MoveAwayTag,
                                                                    GiveItemTag,
                                                                    DriveToTag,
                                                                    ClimbObjectTag,
                                                                    PopupObjectTag,
                                                                    TimeTrialObject,
                                                                    WaitTimeTagObject,
                                                                    BuildObjectTagObject};

    /// The joystick object (found at start: "Move_Turn_Joystick").
    engine::Handle<engine::GameObject> JoyStick;
    /// The hit button (found at start: "PunchButton").
    engine::Handle<engine::GameObject> HitButton;
    /// The jump button (found at start: "JumpButton").
    engine::Handle<engine::GameObject> JumpButton;
    /// Lock time of a scratch.
    float NumSecsDelayScratch = 4;
    /// Lock time of eating or drinking.
    float NumSecsDelayEat = 4;
    /// Lock time of sleeping.
    float NumSecSleep = 4;
    /// Lock time of switching something on.
    float NumSecSwitchOn = 4;
    /// Lock time of a paw hit.
    float NumSecHit = 4;
    /// Lock time of jumping at something.
    float NumSecJump = 4;
    /// Lock time of a waiting object.
    float NumSecWaitTimeDetault = 10;
    /// Lock time of building.
    float NumSecBuildTimeDefault = 15;
    /// Lock time of a ride whose interaction gives none.
    float NumSecRideDefault = 15;
    /// Lock time of a climb whose interaction gives none.
    float NumSecClimbDefault = 10;
    /// Upward speed of a jump at an object.
    float JumpAtSpeed = 20;
    /// The action object last entered.
    engine::Handle<engine::GameObject> CurrentActionObject;
    /// Whether an action has locked the controls.
    bool hidingAction = false;

    /// Finds the joystick and the buttons when the scene data left them unset.
    void Start() override;
    /// A tagged object entering the pet's volume offers its action.
    void OnTriggerEnter(engine::Collider& other) override;
    /// A tagged object inside the pet's volume offers its action.
    void OnTriggerStay(engine::Collider& other) override;
    /// The offered object leaving the volume takes the button away.
    void OnTriggerExit(engine::Collider& other) override;
    /// Takes the button away when the offered object is gone or no longer an action object.
    void LateUpdate() override;

    /// Runs the action of the current object (the action button).
    void HandleAction();
    /// Switches the joystick and the buttons off.
    void KillJoystick();
    /// Gives the joystick and the buttons back.
    void ReturnControllers();
    /// Locks the controls from a moment from now for some seconds; overlapping locks end with
    /// the last of them.
    void LockControls(float seconds);

    /// Whether a tag makes an object an action object.
    static bool IsActionTag(std::string_view tag);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void Offer(engine::GameObject& object);
    void ShowActionButton(bool show);
    void RunPetSide(engine::GameObject& object, std::string_view tag);
    float RideTime(const engine::GameObject& object) const;
    float ClimbTime(const engine::GameObject& object) const;
    engine::OnScreenJoystick* Joystick();
    void SetControls(bool on);

    engine::Handle<engine::OnScreenJoystick> joystick_;
    bool buttonShown_ = false;
    double lockEnd_ = 0;
};

}  // namespace game
