#pragma once

#include "engine/animation/Animator.h"
#include "tests/game/interactions/InteractionRoom.h"

namespace people_testing {

/// The fixture scene with a person of each kind.
inline constexpr const char* kPeopleFixture = "People.json";

/// Whether a person's animator has a parameter set.
inline bool Triggered(interaction_testing::InteractionRoom& room, const char* path,
                      const char* trigger) {
    return room.Get<engine::Animator>(path).GetBool(trigger);
}

}  // namespace people_testing
