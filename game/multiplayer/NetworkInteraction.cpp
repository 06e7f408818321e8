/*
 * Gives scene objects a sound, a jump and a one-time score. HandleInteraction makes the pet jump
 * and starts the sound, while the trigger of the same object only scores, by handing the entering
 * pet to the NetworkItemInteract beside it. That component decides whether the points count, and
 * its Interacted flag belongs to this client alone, as nothing here sends it to others.
 */
#include "game/multiplayer/NetworkInteraction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/AchievementHandler.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/pet/RigidbodyFPSController.h"

namespace game {

void NetworkInteraction::DescribeAudio(engine::TypeBuilder& b) {
    b.Field("InteractionAudio", &NetworkInteraction::InteractionAudio)
        .Field("LoopAudio", &NetworkInteraction::LoopAudio)
        .Field("AudioVolume", &NetworkInteraction::AudioVolume)
        .Operation("StartAudio", &NetworkInteraction::StartAudio)
        .Operation("EndAudio", &NetworkInteraction::EndAudio);
}

void NetworkInteraction::StartAudio() {
    // Leaves before a source is looked for, so a silent interaction neither adds a source nor
    // disturbs one already there.
    if (InteractionAudio.empty()) return;
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    // The settings are copied at each start, so a changed field is heard from the next StartAudio
    // on.
    source->loop = LoopAudio;
    source->SetClip(InteractionAudio);
    source->volume = AudioVolume;
    source->Play();
}

void NetworkInteraction::EndAudio() {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        source->Stop();
        scene().Destroy(*source);
    }
}

void NetworkJumpInteraction::Describe(engine::TypeBuilder& b) {
    DescribeAudio(b);
    b.Field("JumpAudio", &NetworkJumpInteraction::JumpAudio);
}

void NetworkJumpInteraction::HandleInteraction(MultiplayerGame& game) {
    if (auto* controller = game.gameObject().GetComponent<RigidbodyFPSController>())
        controller->Jump();
    StartAudio();
}

void NetworkJumpInteraction::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    const bool scorer = entering.CompareTag("Player") || entering.CompareTag("DriveToObject") ||
                        entering.CompareTag("CollideObject");
    // Both parts are needed: a spot without NetworkItemInteract, or a tagged object that carries
    // no MultiplayerGame, scores nothing.
    auto* spot = gameObject().GetComponent<NetworkItemInteract>();
    auto* pet = entering.GetComponent<MultiplayerGame>();
    if (scorer && spot && pet) spot->HandleInteractionScore(*pet);
}

void NetworkItemInteract::Describe(engine::TypeBuilder& b) {
    b.Field("ItemName", &NetworkItemInteract::ItemName)
        .Field("CollisionScore", &NetworkItemInteract::CollisionScore)
        .Field("InteractionGroup", &NetworkItemInteract::InteractionGroup);
}

void NetworkItemInteract::HandleInteractionScore(MultiplayerGame& game) {
    // Ownership is tested before the flag is set, so a remote pet that enters first does not use
    // up the spot for the local player.
    if (Interacted || !game.IsLocal()) return;
    game.ShowScore(ItemName, CollisionScore);
    Interacted = true;
    // Reached only along with the points, so the achievement is reported no more often than the
    // score.
    if (auto* achievement = gameObject().GetComponent<AchievementHandler>())
        achievement->HandleAchivement();
}

}  // namespace game
