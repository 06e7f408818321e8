#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/pet/JoystickSubscriptions.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class MultiplayerGame;

/// The input of the multiplayer pet: on the local pet it binds the on-screen joystick and the
/// cameras and turns input into the pet model's animation parameters; remote pets ignore input.
class NetworkJoystick : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NetworkJoystick";
    /// Seconds a networked jump shows as jumping.
    static constexpr float JumpSeconds = 0.75f;
    /// A networked jump animation is in progress.
    bool isJumping = false;
    /// The pet model's jumping flag (models name it in their controllers).
    std::string JumpingParameter = "IsJumping";

    /// Local pet: restarts the idle timer and shows a jump.
    void NetworkJump();
    /// Local pet: restarts the idle timer and shows a punch.
    void HitWithPaw();
    /// Shows the joystick and buttons (local pet, or while offline).
    void ShowUI();
    /// Hides the joystick and buttons (local pet, or while offline).
    void HideUI();
    /// Whether this copy is the local player's pet.
    bool IsLocal() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void BindLocalControls();
    void BindButton(const char* path, const char* operation);
    void OnMove(float vertical);
    void OnMoveEnd();
    void ResetIdle();
    void FireTrigger(const std::string& name);
    engine::Animator* PetAnimator();

    JoystickSubscriptions joysticks_;
    engine::Handle<engine::Animator> animator_;
    std::vector<float> jumpsLeft_;
};

}  // namespace game
