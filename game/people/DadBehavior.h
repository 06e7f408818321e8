#pragma once

#include "engine/routine/Routine.h"
#include "game/people/PeopleBehavior.h"

#include <glm/glm.hpp>

#include <string>

namespace game {

/// A dad practising his putting: every twelve seconds he sets a golf ball on the green and
/// putts it; the pet's mischief makes him put the club away and give up golf for good.
class DadBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "DadBehavior";
    /// What he does.
    enum class DadActivity { Putting = 0 };

    /// Prefab of the golf ball.
    std::string GolfBallPrefab;
    /// The ball's parent.
    engine::Handle<engine::GameObject> RoomObject;
    /// The golf club in his hands.
    engine::Handle<engine::GameObject> GolfClub;
    /// Where each ball is set down.
    engine::Handle<engine::GameObject> BallStartPoint;
    /// Takes up the club and, when putting, starts the golf routine.
    void OnEnable() override;
    /// Puts the club away and removes his behaviour; the ball on the green stays until it expires.
    void HandleInteraction() override;
    /// A ball rolled into the cup: he cheers.
    void HandleGoodPutt();
    /// The ball of the current putt, or nullptr.
    engine::GameObject* currentGolfBall() const { return currentGolfBall_.Get(); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine PuttRoutine();
    void PlaceBall();
    void Putt();

    DadActivity currentActivity_ = DadActivity::Putting;
    engine::Handle<engine::GameObject> currentGolfBall_;
    float timeToNextPut_ = 10;
    float puttStrength_ = 2000;
    bool stopPutting_ = false;
    glm::vec3 startPos_{0};
    engine::RoutineId puttRoutine_;
};

}  // namespace game
