#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Runs a number property of a shared material from one value to another (a glow rises, water
/// clouds), and hands over. Every renderer with a material of that name changes.
class ShaderPropertyInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ShaderPropertyInteraction";
    /// Name of the shared material.
    std::string ShaderMaterial;
    /// The number property changed.
    std::string ShaderPropertyName;
    /// Value set when the scene begins.
    float PropertyFrom = 0;
    /// Value reached.
    float PropertyTo = 1;
    /// Seconds of the change.
    float Time = 1;

    /// Sets the starting value.
    void Start() override;
    /// Starts the change and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void SetProperty(float value);
};

}  // namespace game
