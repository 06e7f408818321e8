#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// The play-time cat's entry: it walks up to the screen, jumps at it, and then hands the scene
/// to the menu mode.
class JumpUpScreen : public engine::Component {
public:
    static constexpr std::string_view TypeName = "JumpUpScreen";

    /// Where the cat jumps at the screen.
    engine::Handle<engine::Transform> JumpAtPosition;
    /// The cat's agent.
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    /// The cat's animator.
    engine::Handle<engine::Animator> anim;
    /// Seconds from the jump to the menu mode.
    float WaitArrivalTime = 2;

    /// Starts the walk to the jump point.
    void Init();
    /// Writes the walking pace and watches for the arrival.
    void Update() override;
    /// Whether the cat has reached the jump point.
    bool arrived() const { return arrived_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void Finish();
    bool started_ = false;
    bool arrived_ = false;
};

}  // namespace game
