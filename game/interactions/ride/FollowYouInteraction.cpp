/*
 * Walks an animal after the pet frame by frame, with following_ as the switch between walking and
 * standing. HandleInteraction looks up the bubble and the pet and turns it on; too great a
 * distance, OutOfBounds or the pen turns it off. After the first two a new HandleInteraction can
 * start the walk again, while the pen scores the animal, runs the follow-on interaction and
 * retires this component.
 */
#include "game/interactions/ride/FollowYouInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/ItemInteract.h"
#include "game/interactions/SpeechBubble.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {

void FollowYouInteraction::HandleInteraction() {
    engine::Log::Info("FollowYouInteraction HandleInteraction");
    bubble_ = SpeechBubble::Find(scene());
    target_ = scene().Find(InteractionSteps::kPetRoot);
    Say(MessageText);
    following_ = true;
    if (engine::GameObject* camera = FollowCam.Get())
        InteractionSteps::FocusCamera(scene(), camera->transform());
    StartAudio();
}

void FollowYouInteraction::Update() {
    engine::GameObject* target = target_.Get();
    if (!following_ || !target) {
        SetWalking(0);
        return;
    }
    engine::Transform& self = transform();
    glm::vec3 goal = target->transform().position();
    // Height is taken out, so distance and facing are measured on the level and the animal never
    // tilts up or down. A pet 8 units away and 20 higher counts as 8, within the default follow
    // distance of 10.
    goal.y = self.position().y;
    const float distance = glm::length(goal - self.position());
    // With the defaults, 31 units gives up, 30 or 20 walks, and 10 or less waits. The walk
    // parameter is not reset here; the next Update does it when it finds following_ false.
    if (distance > DisengageDistance) {
        StopFollowing();
        return;
    }
    if (distance <= FollowDistance) {
        SetWalking(0);
        return;
    }
    SetWalking(1);
    // The waiting case has returned by now, so with a FollowDistance of zero or more the direction
    // cannot be zero.
    const glm::quat facing = engine::LookRotation(goal - self.position());
    // The share of the remaining turn made this frame: at speed 5 and 0.02 seconds it is 0.1. A
    // long frame of 0.25 seconds would give 1.25 and turn past the pet, hence the limit of 1.
    const float share = std::clamp(RotationSpeed * time().deltaTime(), 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.rotation(), facing, share));
    // The step goes along the new forward direction, not straight at the pet, so the animal walks
    // a curve while it is still turning.
    self.SetPosition(self.position() + self.forward() * (MoveSpeed * time().deltaTime()));
}

void FollowYouInteraction::OutOfBounds() {
    if (!following_) return;
    following_ = false;
    InteractionSteps::ReturnCamera(scene());
    Say(OutOfBoundsMessage);
}

void FollowYouInteraction::OnTriggerEnter(engine::Collider& other) {
    // An empty tag matches no volume, so such an animal has no pen. Whether it is following is not
    // asked: entering the pen finishes it either way.
    if (PenColliderName.empty() || !other.gameObject().CompareTag(PenColliderName)) return;
    // Once removal is under way, another entry must not score or hand over a second time.
    if (IsBeingDestroyed()) return;
    engine::Log::Infof("FollowYouInteraction reached the pen {}", PenColliderName);
    following_ = false;
    if (auto* item = gameObject().GetComponent<ItemInteract>()) item->HandleInteractionScore();
    SetWalking(0);
    // The camera goes back before the next interaction runs, so a view that one sets up is not
    // undone.
    InteractionSteps::ReturnCamera(scene());
    if (Interaction* next = FollowOnInteraction.Get()) next->HandleInteraction();
    InteractionSteps::RemoveSelf(*this);
}

void FollowYouInteraction::HideBubble() {
    SpeechBubble::Hide(bubble_.Get());
}

void FollowYouInteraction::Say(const std::string& message) {
    if (!bubble_.Get() || message.empty()) return;
    SpeechBubble::Show(bubble_.Get(), message);
    Invoke("HideBubble", SpeechTime);
}

void FollowYouInteraction::SetWalking(float speed) {
    if (AnimSpeedName.empty()) return;
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>())
        animator->SetFloat(AnimSpeedName, speed);
}

void FollowYouInteraction::StopFollowing() {
    engine::GameObject* target = target_.Get();
    engine::Log::Infof("StopFollowing. now follow {}", target ? target->name : "");
    following_ = false;
    InteractionSteps::ReturnCamera(scene());
    Say(DisengageMessage);
    EndAudio();
}

void FollowYouInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("MessageText", &FollowYouInteraction::MessageText)
        .Field("DisengageMessage", &FollowYouInteraction::DisengageMessage)
        .Field("OutOfBoundsMessage", &FollowYouInteraction::OutOfBoundsMessage)
        .Field("SpeechTime", &FollowYouInteraction::SpeechTime)
        .Field("DisengageDistance", &FollowYouInteraction::DisengageDistance)
        .Field("FollowDistance", &FollowYouInteraction::FollowDistance)
        .Field("MoveSpeed", &FollowYouInteraction::MoveSpeed)
        .Field("RotationSpeed", &FollowYouInteraction::RotationSpeed)
        .Field("AnimSpeedName", &FollowYouInteraction::AnimSpeedName)
        .Field("PenColliderName", &FollowYouInteraction::PenColliderName)
        .Field("FollowCam", &FollowYouInteraction::FollowCam)
        .Operation("OutOfBounds", &FollowYouInteraction::OutOfBounds)
        .Operation("HideBubble", &FollowYouInteraction::HideBubble);
}

}  // namespace game
