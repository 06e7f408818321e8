#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Animator;
class AudioSource;
class SplineAnimator;
}  // namespace engine

namespace game {

/// A person's reaction to the pet's mischief, played once: a sound at once, then after a delay
/// the person faces the pet, plays the emotion, ends the activity, flashes the exclamation sign
/// and may take the camera; later the person may walk off along a path and idle at its end.
class EmotionHandler : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EmotionHandler";
    /// Seconds the camera stays on the emotion camera point.
    static constexpr float kCameraSeconds = 4;
    /// Seconds the exclamation sign shows.
    static constexpr float kExclamationSeconds = 5;

    /// Trigger of the emotion animation.
    std::string EmotionTriggerName;
    /// Seconds from the provocation to the emotion.
    float EmotionTriggerDelay = 0;
    /// Trigger played after the emotion (walking off).
    std::string AfterEmotionTriggerName;
    /// Trigger played when the walk off ends.
    std::string AfterEmotionIdleTriggerName;
    /// Seconds from the emotion to the after-emotion.
    float AfterEmotionTriggerWaitTime = 15;
    /// Whether the person walks off along its spline after the emotion.
    bool UseSplineWalk = false;
    /// The point the camera cuts to for the emotion.
    engine::Handle<engine::GameObject> EmotionCameraPoint;
    /// Sound played on provocation.
    std::string InteractionAudio;

    /// Stops the walk until the emotion.
    void Awake() override;
    /// Finds the animation controller and the pet.
    void Start() override;
    /// A re-activated person stands at its first place.
    void OnEnable() override;
    /// Lets go of the walk and hides the exclamation sign.
    void OnDestroy() override;

    /// Provokes the person: the first call counts, later ones only log.
    void Emote();
    /// Plays the provocation sound.
    void StartAudio();
    /// Stops the provocation sound and removes its audio source.
    void EndAudio();
    /// The emotion itself.
    void StartEmote();
    /// Walks off after the emotion.
    void AfterEmotionTrigger();
    /// Whether the person has been provoked.
    bool Active() const { return active_; }
    /// Whether the emotion has played.
    bool EmotionPlayed() const { return emotionPlayed_; }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void HandleOnSplineCompleted();
    void ShowExclamation();
    void HideExclamation();
    void ReturnCamera();
    void FacePet();
    void SetTrigger(const std::string& trigger) const;

    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::SplineAnimator> splineAnimation_;
    engine::Handle<engine::GameObject> pet_;
    engine::Handle<engine::AudioSource> audioSource_;
    bool active_ = false;
    bool emotionPlayed_ = false;
    glm::vec3 startPosition_{0};
    int walkSubscription_ = 0;
};

}  // namespace game
