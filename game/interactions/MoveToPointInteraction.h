#pragma once

#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Sends its object running to one of several points, drawn at random, and hands over on
/// arrival; a runner that meets a "RunToPoint" marker on its way may vanish there.
class MoveToPointInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "MoveToPointInteraction";
    /// Candidate destinations; one is drawn per run.
    std::vector<engine::Handle<engine::GameObject>> MoveToPoints;
    /// Base seconds of the run (larger is slower).
    float Speed = 10;
    /// Whether the object is destroyed on arrival and at a marker.
    bool DestroyOnArrival = true;
    /// Whether the interaction removes itself on arrival.
    bool DeactivateOnArrival = false;
    /// Animation trigger set on departure.
    std::string AnimTrigger;
    /// Animation trigger set on arrival.
    std::string AnimOnArrival;
    /// Whether the object runs to the point's height (otherwise it keeps its own).
    bool UseMovePointHeight = false;
    /// Whether the object's spline animator stops on departure.
    bool StopSplineAnimation = false;
    /// Whether the object turns to face the point on departure.
    bool LookToMovePoint = true;

    /// Starts a run to a random point.
    void HandleInteraction() override;
    /// Ends the run: arrival trigger, destruction, hand-over.
    void Arrived();
    /// Destroys the object at a "RunToPoint" marker when set to.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
