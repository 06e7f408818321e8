#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// Lets the play-time cat wander between points of the room and play a random idle at each.
class CatRandomBehavior : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatRandomBehavior";

    /// A point counts as reached within this distance.
    float StopDistance = 1;
    /// Points to wander to.
    std::vector<engine::Handle<engine::GameObject>> MoveToPoints;
    /// Animation triggers of the idle plays.
    std::vector<std::string> BehaviorAnimTriggers;
    /// Seconds of an idle play.
    float BehaviorTime = 10;
    /// Seconds of standing before an idle play.
    float WaitBeforeBehaviorTime = 2;
    /// Walking pace while wandering.
    float WalkRunSpeed = 0.5f;
    /// The cat's agent.
    engine::Handle<engine::NavMeshAgent> navMeshAgent;

    /// The scene's wandering behaviour, active or not.
    static CatRandomBehavior* Instance(const engine::Scene& scene);
    /// Remembers home.
    void Awake() override;
    /// Starts wandering.
    void Start() override;
    /// Starts an idle play at a reached point.
    void Update() override;
    /// Starts wandering one second later.
    void Init();
    /// Picks a new wander goal.
    void MoveToRandomPos();
    /// Walks to a point at the wandering pace.
    void RunToPosition(glm::vec3 runPosition);
    /// Pauses and stands.
    void StopMoving();
    /// Goes home and stops wandering for good.
    void ReturnToStart();
    /// Stands and cancels the idle play.
    void StopAllRandomMovement();
    /// Whether an idle play runs or the cat was stopped.
    bool catPaused() const { return catPaused_; }
    /// The current wander goal.
    glm::vec3 moveToPos() const { return moveToPos_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine IdlePlay();
    engine::Animator* animator() const;
    glm::vec3 startPos_{0};
    glm::vec3 moveToPos_{0};
    bool catPaused_ = false;
    bool returnToHome_ = false;
    bool hasGoal_ = false;
};

}  // namespace game
