#pragma once

#include "game/people/PeopleBehavior.h"

namespace game {

/// A boy in the classroom who, startled, drops from his seat to the floor.
class BoyClassroomBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "BoyClassroomBehavior";

    /// Drops him to the floor's height, where he stands.
    void HandleInteraction() override;
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b) { PeopleBehavior::Describe(b); }
};

}  // namespace game
