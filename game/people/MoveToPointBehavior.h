#pragma once

#include "game/people/PeopleBehavior.h"

#include <vector>

namespace game {

/// A person who, startled, walks off to a point (one of several, drawn at random) and may vanish
/// at a "RunToPoint" marker on the way.
class MoveToPointBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "MoveToPointBehavior";
    /// Where the person goes.
    engine::Handle<engine::GameObject> MoveToPoint;
    /// Candidate destinations; when set, one of them replaces MoveToPoint.
    std::vector<engine::Handle<engine::GameObject>> MoveToPoints;
    /// Base seconds of the walk (larger is slower).
    float Speed = 10;
    /// Whether the person vanishes at a "RunToPoint" marker.
    bool DestroyOnArrival = true;

    /// Walks off to the point.
    void HandleInteraction() override;
    /// Vanishes at a marker when set to.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
