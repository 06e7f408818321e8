#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Text;
}

namespace game {

/// An animal that follows the pet: it walks after it while farther than the follow distance,
/// waits near it, gives up beyond the disengage distance or at a stop-following volume, and
/// is done (scored and retired) when it walks into its pen.
class FollowYouInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "FollowYouInteraction";
    /// Message when it starts following (empty: none).
    std::string MessageText;
    /// Message when it gives up because the pet ran off (empty: none).
    std::string DisengageMessage;
    /// Message when the pet leaves the area (empty: none).
    std::string OutOfBoundsMessage;
    /// Seconds a message stays.
    float SpeechTime = 6;
    /// Beyond this distance it gives up.
    float DisengageDistance = 30;
    /// Within this distance it waits.
    float FollowDistance = 10;
    /// Walking speed in units per second.
    float MoveSpeed = 20;
    /// How quickly it turns toward the pet.
    float RotationSpeed = 5;
    /// Float parameter of its animation controller for its walking speed.
    std::string AnimSpeedName;
    /// Tag of the pen's trigger volume.
    std::string PenColliderName;
    /// Camera point while it starts following (none: the camera stays on the pet).
    engine::Handle<engine::GameObject> FollowCam;

    /// Starts following the pet.
    void HandleInteraction() override;
    /// Walks after the pet, waits, or gives up.
    void Update() override;
    /// Stops following with the out-of-bounds message.
    void OutOfBounds();
    /// Finishes in the pen.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Hides the speech bubble.
    void HideBubble();
    /// Whether it follows the pet.
    bool following() const { return following_; }

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void Say(const std::string& message);
    void SetWalking(float speed);
    void StopFollowing();

    engine::Handle<engine::Text> bubble_;
    engine::Handle<engine::GameObject> target_;
    bool following_ = false;
};

}  // namespace game
