#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Stops its object's clip animation when the pet ("CharController") bumps into it.
class StopAnimation : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StopAnimation";

    /// Disables the clip animation on the pet's contact.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// No fields.
    static void Describe(engine::TypeBuilder&) {}
};

}  // namespace game
