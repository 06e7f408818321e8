#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class MeshExploder;
}

namespace game {

/// Breaks an object into flying shards after a delay (a vase), then hands over.
class ExploderInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ExploderInteraction";
    /// The object broken.
    engine::Handle<engine::GameObject> ExplodeObject;
    /// Seconds before it breaks.
    float DelayTime = 2;
    /// The mesh exploder that breaks it.
    engine::Handle<engine::MeshExploder> Exploder;

    /// Schedules the explosion.
    void HandleInteraction() override;
    /// Breaks the object and hands over.
    void Explode();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
