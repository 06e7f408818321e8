/*
 * Lets the pet drive a vehicle and switches the components of the listed objects along with the
 * drive. Start puts them to rest, HandleInteraction wakes them and boards the pet, and Disembark
 * rests them again before it sets the pet down and hands over. Whether a drive is under way comes
 * from VehicleDrive, and both ends of the drive test it before they go on.
 */
#include "game/interactions/ride/DriveObjectInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// Bodies, colliders and looks belong to the object itself, not to what it does while driven.
bool RunsOnlyWhileDriving(engine::Component& component) {
    return !dynamic_cast<engine::Collider*>(&component) &&
           !dynamic_cast<engine::Rigidbody*>(&component) &&
           !dynamic_cast<engine::Renderer*>(&component);
}

}  // namespace

void DriveObjectInteraction::Start() {
    HideParticles();
    SetDriveOnlyComponents(false);
}

void DriveObjectInteraction::HandleInteraction() {
    SetDriveOnlyComponents(true);
    Board({LimitSpeed, 0}, PunchButton.Get());
    if (!driving()) return;
    RemoveInteractionParticles();
    SetVehicleTrigger(AnimationTrigger);
}

void DriveObjectInteraction::Disembark() {
    // With no drive under way nothing happens, so a stray call does not run the follow-on
    // interaction.
    if (!driving()) return;
    SetDriveOnlyComponents(false);
    Alight();
    SetPetDown();
    SetVehicleTrigger(AnimationEndTrigger);
    HandleFollowOnInteraction();
}

void DriveObjectInteraction::SetPetDown() {
    carried_.SetDownAtStart();
}

void DriveObjectInteraction::SetDriveOnlyComponents(bool enabled) {
    for (const auto& handle : EnabledObjects)
        if (engine::GameObject* object = handle.Get())
            for (const auto& component : object->components())
                if (RunsOnlyWhileDriving(*component)) component->SetEnabled(enabled);
}

void DriveObjectInteraction::SetVehicleTrigger(const std::string& trigger) {
    if (trigger.empty()) return;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // An Animator is not among the kinds RunsOnlyWhileDriving spares, so a vehicle listed in
        // EnabledObjects has just had its animator switched off when Disembark gets here. It must
        // be on again to play the end trigger.
        animator->SetEnabled(true);
        animator->SetTrigger(trigger);
    }
}

void DriveObjectInteraction::Describe(engine::TypeBuilder& b) {
    VehicleDrive::Describe(b);
    b.Field("PunchButton", &DriveObjectInteraction::PunchButton)
        .Field("EnabledObjects", &DriveObjectInteraction::EnabledObjects)
        .Field("AnimationTrigger", &DriveObjectInteraction::AnimationTrigger)
        .Field("AnimationEndTrigger", &DriveObjectInteraction::AnimationEndTrigger);
}

}  // namespace game
