/*
 * Sends the agent to its next point whenever less than kArrived remains of the way, wrapping round
 * at the end of the list.
 */
#include "game/combat/NavmeshPatrol.h"

#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {
namespace {

constexpr float kArrived = 0.5f;
constexpr float kSlowest = 0.75f;
constexpr float kFastest = 1.5f;

}  // namespace

void NavmeshPatrol::Describe(engine::TypeBuilder& b) {
    b.Field("points", &NavmeshPatrol::points);
}

void NavmeshPatrol::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    // Needs the agent fetched above, and moves destPoint_ on past the first point.
    GotoNextPoint();
    if (engine::NavMeshAgent* walker = agent.Get())
        walker->Speed *= context().random.Range(kSlowest, kFastest);
}

void NavmeshPatrol::Update() {
    engine::NavMeshAgent* walker = agent.Get();
    if (walker && walker->remainingDistance() < kArrived) GotoNextPoint();
}

void NavmeshPatrol::GotoNextPoint() {
    engine::NavMeshAgent* walker = agent.Get();
    if (points.empty() || !walker) return;
    // An empty handle keeps the old destination, but the index still advances, so the next call
    // tries the following point. With three points it runs 0, 1, 2, 0.
    if (engine::Transform* point = points[static_cast<size_t>(destPoint_)].Get())
        walker->SetDestination(point->position());
    destPoint_ = (destPoint_ + 1) % static_cast<int>(points.size());
}

}  // namespace game
