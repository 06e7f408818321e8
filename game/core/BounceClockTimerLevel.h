#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace game {

/// The bouncing clock icon: dips and rises (spinning, if set) over and over while active, and
/// starts again from its rest height whenever it is activated.
class BounceClockTimerLevel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BounceClockTimerLevel";
    /// Seconds of one dip and rise.
    float BounceTime = 2;
    /// Easing of the vertical moves.
    engine::Ease BounceEaseType = engine::Ease::Linear;
    /// Depth of the dip, in local units.
    float BounceAmt = 0.1f;
    /// Whether it spins about its vertical axis while bouncing.
    bool DoRotate = true;

    /// Remembers the rest height.
    void Awake() override;
    /// Goes back to the rest height and starts bouncing.
    void OnEnable() override;
    /// Stops bouncing.
    void OnDisable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine BounceRoutine();
    void MoveTo(float height, float seconds);

    float initialY = 0;
    float startY = 0;
    float endY = 0;
    engine::RoutineId routine_{};
};

}  // namespace game
