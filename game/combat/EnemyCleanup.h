#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Clears a dead body away a while after it died.
class EnemyCleanup : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EnemyCleanup";

    /// Seconds the body stays after death.
    float CleanUpTime = 2;

    /// Receives "OnAfterDead": destroys the object CleanUpTime seconds later.
    void OnAfterDead();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
