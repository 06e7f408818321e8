#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace game {

/// A searcher of the survival round: it walks between random waypoints on the navigation mesh
/// and, twice a second, looks for the pet. It chases the pet while the pet is near, in front of
/// it and in plain sight (no furniture or wall in the line between them), and catches it when
/// it comes close enough, seen or not.
class SurvivalModeSearcher : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SurvivalModeSearcher";

    /// What the searcher is doing.
    enum class SearchMode { Patrol = 0, Following = 1, Caught = 2 };

    /// Points the searcher walks between.
    std::vector<engine::Handle<engine::Transform>> PatrolWaypoints;
    /// A waypoint counts as reached within this distance.
    float StoppingDistance = 0.5f;
    /// The searcher can see the pet within this distance.
    float FoundPetDistance = 5;
    /// And within this angle of its facing direction, in degrees.
    float FoundPetViewAngle = 40;
    /// The pet is caught within this distance.
    float CaughtPetDistance = 5;
    /// Walking speed while chasing.
    float FoundPetNavMeshSpeed = 6;
    /// Walking speed while patrolling.
    float NormalNavMeshSpeed = 4;
    /// Height above the searcher's and the pet's feet of the line of sight, so that the floor
    /// does not get in the way and low furniture does.
    float EyeHeight = 0.4f;
    /// Last measured distance to the pet.
    float CurrentDistToPet = 0;
    /// Last measured angle to the pet, in degrees (only when near and in plain sight).
    float CurrentAngleToPet = 0;
    /// Current mode.
    SearchMode CurrentSearchMode = SearchMode::Patrol;
    /// The waypoint or the pet being walked to.
    engine::Handle<engine::Transform> CurrentTarget;

    /// Starts patrolling and looking for the pet.
    void StartSearch();
    /// Stops the searcher where it stands.
    void CancelSearching();
    /// Measures the pet and decides between patrolling, chasing and catching.
    void CheckSearchMode();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void PatrolRandom(bool newPoint);
    void FindPet(engine::Transform& pet);
    bool InPlainSight(const engine::Transform& pet) const;
    void SetAgentSpeed(float speed);

    engine::Handle<engine::NavMeshAgent> navMeshAgent;
};

}  // namespace game
