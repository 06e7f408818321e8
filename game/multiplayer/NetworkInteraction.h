#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

class MultiplayerGame;

/// Base of the networked interactions: an optional sound on the object while it acts.
class NetworkInteraction : public engine::Component {
public:
    /// Sound played by StartAudio (none: silent).
    std::string InteractionAudio;
    /// Whether the sound loops.
    bool LoopAudio = false;
    /// Its volume.
    float AudioVolume = 0.3f;

    /// Plays the sound on the object's audio source, adding one when there is none.
    void StartAudio();
    /// Stops the sound and removes the source.
    void EndAudio();
    /// What the interaction does to a pet.
    virtual void HandleInteraction(MultiplayerGame& game) = 0;

    /// Declares the fields.
    static void DescribeAudio(engine::TypeBuilder& b);
};

/// Makes a pet jump; its trigger awards the points of the object's NetworkItemInteract.
class NetworkJumpInteraction : public NetworkInteraction {
public:
    static constexpr std::string_view TypeName = "NetworkJumpInteraction";
    /// The jump's own sound (kept for scene data; never played).
    std::string JumpAudio;

    void HandleInteraction(MultiplayerGame& game) override;
    /// Scores the entering pet.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

/// A once-per-player scoring spot: the local player's pet scores here once per visit.
class NetworkItemInteract : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NetworkItemInteract";
    /// Name shown with the points.
    std::string ItemName;
    /// Points awarded.
    int CollisionScore = 0;
    /// Group label of scene data.
    std::string InteractionGroup;
    /// This client's player has scored here.
    bool Interacted = false;

    /// Scores once for the local player's pet.
    void HandleInteractionScore(MultiplayerGame& game);
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
