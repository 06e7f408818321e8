#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A trigger volume below the floor that puts a pet falling into it back where it started.
class PlayerFallThrough : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayerFallThrough";
    /// Resets the pet when it (or a part of it) enters.
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
