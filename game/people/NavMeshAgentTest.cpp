/*
 * Start looks up the agent once, and Update then renews its destination and tests the path to the
 * target; without an agent or a target both do nothing.
 */
#include "game/people/NavMeshAgentTest.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void NavMeshAgentTest::Start() {
    agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
    engine::Transform* target = Target.Get();
    if (agent_ && target) agent_->SetDestination(target->position());
}

void NavMeshAgentTest::Update() {
    engine::NavMeshAgent* agent = agent_.Get();
    engine::Transform* target = Target.Get();
    if (!agent || !target) return;
    // The target may have moved since the last frame, so its position is sent again.
    agent->SetDestination(target->position());
    // A complete path with no corner between its ends is an unobstructed line over the mesh.
    const engine::NavMeshPath way =
        engine::NavMesh::CalculatePath(scene(), transform().position(), target->position());
    // The corners include both ends, so a bend makes at least three. The status is checked too,
    // because a path that stops short can also have just two.
    if (way.status == engine::NavMeshPathStatus::PathComplete && way.corners.size() <= 2)
        engine::Log::Info("can see");
}

void NavMeshAgentTest::Describe(engine::TypeBuilder& b) {
    b.Field("Target", &NavMeshAgentTest::Target);
}

}  // namespace game
