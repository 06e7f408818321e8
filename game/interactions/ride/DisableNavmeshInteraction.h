#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

/// Stops a navigation agent where it is and hands over.
class DisableNavmeshInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "DisableNavmeshInteraction";
    /// The agent stopped.
    engine::Handle<engine::NavMeshAgent> NavmeshTarget;

    /// Stops the agent and hands over.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
