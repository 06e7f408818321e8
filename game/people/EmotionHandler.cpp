/*
 * Runs a character's reaction as a chain of delayed calls. Emote starts the sound and schedules
 * StartEmote, which moves the camera, shows the sign, turns the character to the pet, fires its
 * trigger and calls the PeopleBehavior and AchievementHandler on the same object, if present.
 * AfterEmotionTrigger may follow, and with UseSplineWalk it starts a walk whose completion fires
 * the idle trigger. Awake finds the spline and Start finds the animator and the pet; until Start
 * has run, triggers and turning are skipped.
 */
#include "game/people/EmotionHandler.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/motion/SplineAnimator.h"
#include "game/core/AchievementHandler.h"
#include "game/core/Game.h"
#include "game/interactions/InteractionSteps.h"
#include "game/people/PeopleBehavior.h"

namespace game {
namespace {

// The level controller's exclamation sign, or nullptr.
engine::GameObject* ExclamationLabel() {
    Game* game = Game::Instance();
    return game ? game->ExclamationLabel.Get() : nullptr;
}

}  // namespace

void EmotionHandler::Awake() {
    splineAnimation_ = gameObject().GetComponent<engine::SplineAnimator>();
    engine::SplineAnimator* walk = splineAnimation_.Get();
    // OnDestroy tests the same condition before it unsubscribes. The walk stays disabled until
    // AfterEmotionTrigger enables it.
    if (!UseSplineWalk || !walk) return;
    walkSubscription_ = walk->SubscribeCompleted([this] { HandleOnSplineCompleted(); });
    walk->SetEnabled(false);
}

void EmotionHandler::Start() {
    animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    pet_ = scene().Find(InteractionSteps::kPetRoot);
}

void EmotionHandler::OnEnable() {
    // A zero vector means not recorded yet, so later enables return the character to the first
    // recorded position, even after a walk has moved him.
    if (startPosition_ == glm::vec3(0)) startPosition_ = transform().localPosition();
    if (engine::SplineAnimator* walk = splineAnimation_.Get(); walk && UseSplineWalk)
        walk->SetEnabled(false);
    transform().SetLocalPosition(startPosition_);
}

void EmotionHandler::OnDestroy() {
    if (engine::SplineAnimator* walk = splineAnimation_.Get(); walk && UseSplineWalk)
        walk->UnsubscribeCompleted(walkSubscription_);
    // The sign is shared through the game, so it is hidden here in case HideExclamation is still
    // pending.
    if (engine::GameObject* label = ExclamationLabel()) label->SetActive(false);
}

void EmotionHandler::Emote() {
    engine::Log::Info("Emote");
    // While active_ is set, further calls neither restart the sound nor schedule a second
    // reaction.
    if (active_) return;
    active_ = true;
    Invoke("StartEmote", EmotionTriggerDelay);
    StartAudio();
}

void EmotionHandler::StartAudio() {
    if (InteractionAudio.empty()) return;
    engine::Log::Info("Interaction StartAudio");
    // An AudioSource already on the object is reused; EndAudio destroys whichever one was used.
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        source = &gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    audioSource_ = source;
    source->SetClip(InteractionAudio);
    source->Play();
}

void EmotionHandler::EndAudio() {
    engine::Log::Info("Interaction EndAudio");
    engine::AudioSource* source = audioSource_.Get();
    if (!source) return;
    source->Stop();
    scene().Destroy(*source);
    // With the handle cleared, a second EndAudio returns early.
    audioSource_ = nullptr;
}

void EmotionHandler::StartEmote() {
    engine::Log::Info("EmotionTrigger : StartEmote");
    emotionPlayed_ = true;
    if (engine::GameObject* point = EmotionCameraPoint.Get()) {
        InteractionSteps::FocusCamera(scene(), point->transform());
        Invoke("ReturnCamera", kCameraSeconds);
    }
    ShowExclamation();
    FacePet();
    SetTrigger(EmotionTriggerName);
    // HandleInteraction may destroy the behaviour, as DadBehavior does, so the pointer is not used
    // afterwards.
    if (auto* behaviour = gameObject().GetComponent<PeopleBehavior>())
        behaviour->HandleInteraction();
    // The wait counts from here, not from Emote: a delay of 1 and a wait of 3 put the follow-up 4
    // seconds after Emote. An empty name skips the follow-up, and the spline walk with it.
    if (!AfterEmotionTriggerName.empty())
        Invoke("AfterEmotionTrigger", AfterEmotionTriggerWaitTime);
    if (auto* achievement = gameObject().GetComponent<AchievementHandler>())
        achievement->HandleAchivement();
}

void EmotionHandler::ShowExclamation() {
    engine::GameObject* label = ExclamationLabel();
    if (!label) return;
    label->SetActive(true);
    Invoke("HideExclamation", kExclamationSeconds);
}

void EmotionHandler::HideExclamation() {
    if (engine::GameObject* label = ExclamationLabel()) label->SetActive(false);
}

void EmotionHandler::ReturnCamera() {
    InteractionSteps::ReturnCamera(scene());
}

void EmotionHandler::FacePet() {
    engine::GameObject* pet = pet_.Get();
    if (!pet) return;
    transform().LookAt(pet->transform().position());
    // LookAt also tilts toward a pet that is higher or lower. Keeping only the yaw leaves the
    // character upright: (20, 135, 0) becomes (0, 135, 0).
    transform().SetEulerAngles(glm::vec3(0, transform().eulerAngles().y, 0));
}

void EmotionHandler::SetTrigger(const std::string& trigger) const {
    if (engine::Animator* animator = animator_.Get(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

void EmotionHandler::AfterEmotionTrigger() {
    engine::Log::Info("AfterEmotionTrigger");
    SetTrigger(AfterEmotionTriggerName);
    engine::SplineAnimator* walk = splineAnimation_.Get();
    if (!UseSplineWalk || !walk) return;
    // Enabled before Play, since Awake and OnEnable left the walk disabled.
    walk->SetEnabled(true);
    walk->Play();
}

void EmotionHandler::HandleOnSplineCompleted() {
    engine::Log::Info("walk complete");
    if (engine::SplineAnimator* walk = splineAnimation_.Get()) walk->SetEnabled(false);
    SetTrigger(AfterEmotionIdleTriggerName);
}

void EmotionHandler::Describe(engine::TypeBuilder& b) {
    // The names passed to Invoke above match operations declared here, so a rename has to change
    // both.
    b.Field("EmotionTriggerName", &EmotionHandler::EmotionTriggerName)
        .Field("EmotionTriggerDelay", &EmotionHandler::EmotionTriggerDelay)
        .Field("AfterEmotionTriggerName", &EmotionHandler::AfterEmotionTriggerName)
        .Field("AfterEmotionIdleTriggerName", &EmotionHandler::AfterEmotionIdleTriggerName)
        .Field("AfterEmotionTriggerWaitTime", &EmotionHandler::AfterEmotionTriggerWaitTime)
        .Field("UseSplineWalk", &EmotionHandler::UseSplineWalk)
        .Field("EmotionCameraPoint", &EmotionHandler::EmotionCameraPoint)
        .Field("InteractionAudio", &EmotionHandler::InteractionAudio)
        .Operation("Emote", &EmotionHandler::Emote)
        .Operation("StartAudio", &EmotionHandler::StartAudio)
        .Operation("EndAudio", &EmotionHandler::EndAudio)
        .Operation("StartEmote", &EmotionHandler::StartEmote)
        .Operation("AfterEmotionTrigger", &EmotionHandler::AfterEmotionTrigger)
        .Operation("HideExclamation", &EmotionHandler::HideExclamation)
        .Operation("ReturnCamera", &EmotionHandler::ReturnCamera);
}

}  // namespace game
