#pragma once

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class OnScreenJoystick;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class JoystickEventAnimator;

/// The controls' side of a drive: the on-screen joystick "Move_Turn_Joystick" steers the
/// vehicle at its own speeds, the pet controller rests, the listed buttons hide and the stop
/// button shows with the vehicle as its receiver; Return gives everything back as it was.
class VehicleControls {
public:
    /// Speed limits of a drive (0 keeps the joystick's own).
    struct Limits {
        float move = 0;
        float turn = 0;
    };

    /// Finds the joystick and the pet controller in a scene (each may be missing).
    void Find(engine::Scene& scene);
    /// Hands the joystick to the steered part, limits its speeds, hides the buttons, shows the
    /// stop button aimed at the vehicle and rests the pet controller.
    void HandOver(engine::Transform& steered, Limits limits, engine::GameObject& vehicle,
                  engine::GameObject* stopButton, engine::GameObject* jumpButton,
                  engine::GameObject* punchButton);
    /// Gives the joystick back to the pet at its former speeds, shows the buttons again, hides
    /// the stop button and wakes the pet controller; nothing when not handed over.
    void Return(engine::GameObject* pet);
    /// Whether the vehicle holds the controls.
    bool handedOver() const { return handedOver_; }
    /// The joystick, or nullptr.
    engine::OnScreenJoystick* joystick() const;

private:
    engine::Handle<engine::OnScreenJoystick> joystick_;
    engine::Handle<JoystickEventAnimator> petController_;
    engine::Handle<engine::GameObject> stopButton_;
    engine::Handle<engine::GameObject> jumpButton_;
    engine::Handle<engine::GameObject> punchButton_;
    glm::vec2 initialSpeed_{0};
    bool handedOver_ = false;
};

}  // namespace game
