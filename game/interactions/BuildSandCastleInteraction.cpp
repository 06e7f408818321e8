/*
 * HandleInteraction only starts the Build routine, which runs the whole scene over many frames:
 * camera and pet are set up, the pieces appear one after another, then the friend cheers, the
 * camera returns and the follow-on starts. Objects are reached through handles that are checked
 * again after the waits, since they may disappear meanwhile. With no pieces listed, the routine
 * goes straight to the ending.
 */
#include "game/interactions/BuildSandCastleInteraction.h"

#include "engine/animation/Animator.h"
#include "game/core/Game.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void BuildSandCastleInteraction::HandleInteraction() {
    StartRoutine(Build());
}

void BuildSandCastleInteraction::SetSand(bool shown) {
    if (engine::GameObject* sand = SandParticles.Get()) sand->SetActive(shown);
}

engine::Routine BuildSandCastleInteraction::Build() {
    if (engine::GameObject* point = AutoCamPoint.Get())
        InteractionSteps::FocusCamera(scene(), point->transform());
    Game* game = Game::Instance();
    engine::GameObject* pet = game ? game->PetPlayer.Get() : nullptr;
    // The pet's parent is turned, not the pet itself, and it looks at the castle's position taken
    // at the pet's height, which leaves the castle's own height out of the turn.
    if (pet)
        if (engine::Transform* root = pet->transform().parent()) {
            const glm::vec3 castle = transform().position();
            root->LookAt({castle.x, pet->transform().position().y, castle.z});
        }
    engine::Animator* animator =
        pet ? pet->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // A raw pointer could dangle across the waits below, so each stroke asks the handle again;
    // without a pet or animator the strokes are simply skipped. The handle and the lambda that
    // refers to it both live in the routine's frame, so the reference holds across suspensions.
    const engine::Handle<engine::Animator> petAnimator(animator);
    auto punch = [&petAnimator](std::string_view trigger) {
        if (engine::Animator* a = petAnimator.Get()) a->SetTrigger(trigger);
    };
    // With BuildPieceWaitTime 2 a stroke lasts about 0.67 s, so the three take 2 s; the 1 s pause
    // after the piece appears makes 3 s per piece, or 12 s for four.
    const float stroke = BuildPieceWaitTime / 3;
    for (const auto& handle : SandCastlePieces) {
        StartAudio();
        punch("trigger_punch");
        SetSand(true);
        co_await engine::WaitForSeconds(stroke);
        punch("trigger_punch");
        co_await engine::WaitForSeconds(stroke);
        punch("trigger_punch");
        co_await engine::WaitForSeconds(stroke);
        SetSand(false);
        if (engine::GameObject* piece = handle.Get()) piece->SetActive(true);
        co_await engine::WaitForSeconds(BuildPieceWaitTime * 0.5f);
    }
    punch("trigger_idle");
    if (engine::Animator* partner = PartnerAnimator.Get()) partner->SetTrigger("trigger_excited");
    // The camera return and the hand-over below still use this component, so its removal must not
    // take effect before they have run.
    if (RemoveAfterShow) {
        InteractionSteps::RemoveSelf(*this);
        InteractionSteps::Untag(gameObject());
    }
    ReturnCameraFrom(AutoCamPoint);
    HandleFollowOnInteraction();
}

void BuildSandCastleInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("SandCastlePieces", &BuildSandCastleInteraction::SandCastlePieces)
        .Field("SandParticles", &BuildSandCastleInteraction::SandParticles)
        .Field("BuildPieceWaitTime", &BuildSandCastleInteraction::BuildPieceWaitTime)
        .Field("PartnerAnimator", &BuildSandCastleInteraction::PartnerAnimator)
        .Field("RemoveAfterShow", &BuildSandCastleInteraction::RemoveAfterShow)
        .Field("AutoCamPoint", &BuildSandCastleInteraction::AutoCamPoint);
}

}  // namespace game
