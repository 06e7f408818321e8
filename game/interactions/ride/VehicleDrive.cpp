/*
 * Holds the steps the concrete drives build on. Board seats the pet, switches camera and controls
 * to the vehicle and frees its body; Alight reverses all but the seating, which is left to
 * SetPetDown in the derived class. Whether a drive is on is not stored here but read from the
 * carried pet.
 */
#include "game/interactions/ride/VehicleDrive.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SetActive.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void VehicleDrive::LateUpdate() {
    carried_.Follow();
}

void VehicleDrive::OnDestroy() {
    // An undriven vehicle must leave the controls alone, since another one may hold them.
    if (!driving()) return;
    controls_.Return(carried_.pet());
    SetPetDown();
}

void VehicleDrive::Board(VehicleControls::Limits limits, engine::GameObject* punchButton) {
    carried_.Find(scene());
    controls_.Find(scene());
    engine::GameObject* seat = RideOnPoint.Get();
    engine::Transform* steered = DriveController.Get();
    // Nothing has been changed yet at this point, so a missing pet, seat or steered part leaves
    // the scene as it was.
    if (!carried_.pet() || !seat || !steered) return;
    // Boarding again in mid-drive keeps the first start point; otherwise the vehicle would later
    // return to wherever it was re-boarded.
    if (!driving()) {
        driveStartPoint_ = transform().position();
        driveStartRotation_ = transform().rotation();
    }
    carried_.Mount(seat->transform());
    if (engine::GameObject* point = AutoCamPoint.Get())
        InteractionSteps::FocusCamera(scene(), point->transform());
    controls_.HandOver(*steered, limits, gameObject(), ActionStopButton.Get(), JumpButton.Get(),
                       punchButton);
    // The body must be dynamic to take part in the simulation while driven; Alight makes it
    // kinematic again.
    SetSteeredKinematic(false);
    SetActive(DriveParticles, true);
    StartAudio();
}

void VehicleDrive::Alight() {
    if (ReturnDriveObjectToPosition)
        transform().SetPositionAndRotation(driveStartPoint_, driveStartRotation_);
    if (AutoCamPoint.Get()) InteractionSteps::ReturnCamera(scene());
    controls_.Return(carried_.pet());
    SetSteeredKinematic(true);
    SetActive(DriveParticles, false);
    EndAudio();
}

void VehicleDrive::HideParticles() {
    SetActive(DriveParticles, false);
}

void VehicleDrive::SetSteeredKinematic(bool kinematic) {
    if (engine::Transform* steered = DriveController.Get())
        if (auto* body = steered->gameObject().GetComponent<engine::Rigidbody>()) {
            body->IsKinematic = kinematic;
            // Speed is cleared only when parking, so no motion from the drive is left over for the
            // next one.
            if (kinematic) body->SetVelocity(glm::vec3(0));
        }
}

void VehicleDrive::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("RideOnPoint", &VehicleDrive::RideOnPoint)
        .Field("AutoCamPoint", &VehicleDrive::AutoCamPoint)
        .Field("ActionStopButton", &VehicleDrive::ActionStopButton)
        .Field("DriveController", &VehicleDrive::DriveController)
        .Field("JumpButton", &VehicleDrive::JumpButton)
        .Field("DriveParticles", &VehicleDrive::DriveParticles)
        .Field("LimitSpeed", &VehicleDrive::LimitSpeed)
        .Field("ReturnDriveObjectToPosition", &VehicleDrive::ReturnDriveObjectToPosition)
        .Operation("Disembark", &VehicleDrive::Disembark);
}

}  // namespace game
