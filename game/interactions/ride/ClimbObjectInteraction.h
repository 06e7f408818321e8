#pragma once

#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// The pet climbs to a perch: it turns to one of the perch points, drawn at random, and moves
/// there over a base time and up to half as much again, then settles upright.
class ClimbObjectInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ClimbObjectInteraction";
    /// Candidate perch points; one is drawn per climb.
    std::vector<engine::Handle<engine::GameObject>> MoveToPoints;
    /// Base seconds of the climb (the controls stay locked this long).
    float Speed = 10;
    /// Pet animation trigger at the start (empty: none).
    std::string AnimTrigger;
    /// Pet animation trigger on arrival (empty: none).
    std::string AnimOnArrival;
    /// Whether the climb object's spline animator stops at the start.
    bool StopSplineAnimation = false;
    /// Whether the interaction removes itself on arrival.
    bool DestroyAfter = false;
    /// Whether the pet keeps its heading on arrival (otherwise it faces the world's forward).
    bool FaceArrivalPoint = false;

    /// Finds the pet.
    void Start() override;
    /// Starts the climb to a random point.
    void HandleInteraction() override;
    /// Ends the climb: arrival trigger, upright pose, hand-over.
    void Arrived();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::GameObject> character_;
};

}  // namespace game
