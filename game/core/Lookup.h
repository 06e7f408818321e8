#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Keeps its object's rotation fixed in the world (labels over objects).
class Lookup : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Lookup";
    /// Resets the world rotation.
    void Update() override { transform().SetRotation(glm::quat(1, 0, 0, 0)); }
};

}  // namespace game
