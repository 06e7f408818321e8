#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

namespace game {

/// Brightens the scene's ambient light by half once, when its object starts.
class SetAmbient : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SetAmbient";
    /// How much brighter the ambient light gets.
    static constexpr float Boost = 1.5f;

    /// Brightens the ambient light.
    void Start() override;
    /// No fields.
    static void Describe(engine::TypeBuilder&) {}
};

}  // namespace game
