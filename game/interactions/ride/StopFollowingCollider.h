#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A trigger volume at the edge of an area: when the pet enters, every animal following it
/// stops with its out-of-bounds message.
class StopFollowingCollider : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StopFollowingCollider";

    /// Stops every follower when the pet enters.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the (empty) fields.
    static void Describe(engine::TypeBuilder&) {}
};

}  // namespace game
