#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A deadly thing: the first time the pet runs into it, the controls stop and the pet plays
/// its death; the component then removes itself.
class DeadCollider : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DeadCollider";

    /// Tag of what dies on contact.
    std::string PlayerTag = "Player";

    /// Kills the pet on its first contact.
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
