#pragma once

#include "game/people/PeopleBehavior.h"

namespace game {

/// A girl skating along her path; startled, she stops and stands up three seconds later.
class SkateGirlBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "SkateGirlBehavior";
    /// Seconds from the stop to standing up.
    static constexpr float kStandUpSeconds = 3;

    /// Stops skating and schedules standing up.
    void HandleInteraction() override;
    /// Stands up.
    void StandUp();
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
