#pragma once

#include "engine/routine/Routine.h"
#include "game/interactions/Interaction.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// The pet builds a sand castle piece by piece: three paw strokes in a cloud of sand per piece,
/// a cheer from a friend at the end, then the hand-over.
class BuildSandCastleInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "BuildSandCastleInteraction";
    /// The pieces shown, in order.
    std::vector<engine::Handle<engine::GameObject>> SandCastlePieces;
    /// The sand cloud shown while a piece is built.
    engine::Handle<engine::GameObject> SandParticles;
    /// Seconds of strokes per piece (a piece takes 1.5 times this).
    float BuildPieceWaitTime = 2;
    /// A friend who cheers at the end (optional).
    engine::Handle<engine::Animator> PartnerAnimator;
    /// Whether the interaction retires at the end.
    bool RemoveAfterShow = true;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;

    /// Starts building.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine Build();
    void SetSand(bool shown);
};

}  // namespace game
