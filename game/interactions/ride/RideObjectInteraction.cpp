/*
 * Fills in the seat ride's hooks for a ride on a spline. Mounted stores the pet's scale, stops its
 * animator and may speed up the camera, and Returned undoes these, so the two must stay matched.
 */
#include "game/interactions/ride/RideObjectInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Scene.h"
#include "engine/motion/SplineAnimator.h"

namespace game {

void RideObjectInteraction::SetPathMoving(bool moving) {
    if (auto* spline = gameObject().GetComponent<engine::SplineAnimator>())
        spline->SetEnabled(moving);
}

void RideObjectInteraction::Mounted(engine::GameObject& pet) {
    // SeatRide calls this for the first mount only, so a repeated interaction during the ride does
    // not replace the stored scale.
    initialScale_ = pet.transform().localScale();
    if (auto* animator = pet.GetComponentInChildren<engine::Animator>()) animator->SetEnabled(false);
    if (SpeedUpCamera) SetCameraSpeed(kFastCamera);
    RemoveInteractionParticles();
}

void RideObjectInteraction::Returned(engine::GameObject& pet) {
    pet.transform().SetLocalScale(initialScale_);
    if (auto* animator = pet.GetComponentInChildren<engine::Animator>(true))
        animator->SetEnabled(true);
    // The speed goes to a fixed 25, whatever it was before the ride.
    if (SpeedUpCamera) SetCameraSpeed(kNormalCamera);
}

void RideObjectInteraction::SetCameraSpeed(float speed) {
    if (auto* camera = scene().FindObjectOfType<engine::FollowCamera>()) camera->moveSpeed = speed;
}

void RideObjectInteraction::Describe(engine::TypeBuilder& b) {
    SeatRide::Describe(b);
    b.Field("SpeedUpCamera", &RideObjectInteraction::SpeedUpCamera);
}

}  // namespace game
