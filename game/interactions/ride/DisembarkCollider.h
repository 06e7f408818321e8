#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A trigger volume that gets the pet off any vehicle driven into it.
class DisembarkCollider : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DisembarkCollider";

    /// Ends the drive of a vehicle that enters.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the (empty) fields.
    static void Describe(engine::TypeBuilder&) {}
};

}  // namespace game
