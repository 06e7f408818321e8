#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

/// A test follower: its navigation agent keeps walking to a target and it logs "can see" while
/// the way to the target over the navigation mesh is a straight line.
class NavMeshAgentTest : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NavMeshAgentTest";
    /// What it follows.
    engine::Handle<engine::Transform> Target;

    /// Takes its agent and sets off to the target.
    void Start() override;
    /// Follows the target where it is now and looks for it.
    void Update() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::NavMeshAgent> agent_;
};

}  // namespace game
