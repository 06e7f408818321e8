#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class Animator;
}

namespace game {

/// Switches an animation controller on, then hands over.
class EnableAnimatorInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "EnableAnimatorInteraction";
    /// The animation controller switched on.
    engine::Handle<engine::Animator> AnimatorToEnable;
    /// Enables the controller and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
