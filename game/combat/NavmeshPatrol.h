#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace game {

/// Walks a navigation agent round its points in a loop, at a speed varied per walker.
class NavmeshPatrol : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NavmeshPatrol";

    /// The points visited in turn.
    std::vector<engine::Handle<engine::Transform>> points;

    /// Takes the agent, varies its speed and heads for the first point.
    void Start() override;
    /// Heads for the next point once the current one is near.
    void Update() override;
    /// Index of the point the walker heads for next.
    int destPoint() const { return destPoint_; }

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void GotoNextPoint();

    int destPoint_ = 0;
    engine::Handle<engine::NavMeshAgent> agent;
};

}  // namespace game
