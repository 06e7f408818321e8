#pragma once

#include "game/people/PeopleBehavior.h"

namespace engine {
class SplineAnimator;
}

namespace game {

/// A man walking his dog along a path; startled, he stops and lets go of the lead, and the dog
/// runs away to one of its points.
class DogWalkBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "DogWalkBehavior";
    /// The lead between his hand and the dog.
    engine::Handle<engine::GameObject> DogLead;
    /// The spline animator that walks him.
    engine::Handle<engine::SplineAnimator> WalkSpline;
    /// The dog, with its animation controller and its run-away interaction.
    engine::Handle<engine::GameObject> Dog;

    /// Stops, drops the lead and lets the dog run off.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
