#pragma once

#include "engine/routine/Routine.h"
#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Sends its object along several points in order, one leg after another, and hands over after
/// the last; a "RunToPoint" marker on its way may make it vanish.
class MoveToMultiPointInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "MoveToMultiPointInteraction";
    /// The points, in order.
    std::vector<engine::Handle<engine::GameObject>> MoveToPoints;
    /// Base seconds of each leg (larger is slower).
    float Speed = 10;
    /// Whether a marker destroys the object.
    bool DestroyOnArrival = true;
    /// Animation trigger set on departure.
    std::string AnimTrigger;
    /// Animation trigger set on the object's own controller after the last leg.
    std::string AnimOnArrival;
    /// Whether the object runs to each point's height (otherwise it keeps its own).
    bool UseMovePointHeight = false;

    /// Starts the tour.
    void HandleInteraction() override;
    /// Destroys the object at a "RunToPoint" marker when set to.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine Tour();
};

}  // namespace game
