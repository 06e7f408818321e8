#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

/// Base of every reaction of an object to the pet: it is started by the action button, a trigger
/// volume or another interaction, may play a sound, and hands over to a follow-on interaction.
class Interaction : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Interaction";
    /// Sound played by StartAudio (empty: silent).
    std::string InteractionAudio;
    /// Whether the sound loops until EndAudio.
    bool LoopAudio = false;
    /// Volume of the sound, 0 to 1.
    float AudioVolume = 0.3f;
    /// The interaction started when this one hands over (on any object).
    engine::Handle<Interaction> FollowOnInteraction;

    /// Starts the interaction.
    virtual void HandleInteraction() = 0;
    /// Plays the sound on the object's audio source (added when missing); a playing sound goes on.
    void StartAudio();
    /// Stops the sound and removes the audio source StartAudio used.
    void EndAudio();
    /// Removes the sparkle indicator, then starts the follow-on interaction.
    void HandleFollowOnInteraction();
    /// Removes the sparkle indicator "InteractionStarTwinkle" on the object or under it.
    void RemoveInteractionParticles();

    /// Points the follow camera at a point and schedules an operation after some seconds, when
    /// the point is set.
    void VisitCameraPoint(const engine::Handle<engine::GameObject>& point,
                          std::string_view returnOperation, float seconds);
    /// Points the follow camera back at the pet, when a camera point was set.
    void ReturnCameraFrom(const engine::Handle<engine::GameObject>& point);

    /// The first interaction of an object in component order, enabled or not, or nullptr.
    static Interaction* FirstOn(const engine::GameObject& object);
    /// Declares the shared fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::AudioSource> audioSource_;
};

}  // namespace game
