#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A corn stalk that lies down flat, at a random heading, the first time something hits it.
class CornCollider : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CornCollider";
    /// Flattens the stalk and removes its box collider.
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
