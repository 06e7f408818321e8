#pragma once

#include "engine/core/GameObject.h"

namespace game {

class DadBehavior;

/// A ball of the dad's putting game: it lies on the green for ten seconds and tells the dad when
/// it rolls into the cup.
class GolfBall : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GolfBall";
    /// Name of the cup's trigger volume.
    static constexpr std::string_view kCupName = "golf_cup_collider";

    /// The dad who putted it.
    engine::Handle<game::DadBehavior> DadBehavior;

    /// Schedules the ball's end.
    void Start() override;
    /// Tells the dad of a ball in the cup.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Destroys the ball.
    void DestoryBall();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    float destoryInSeconds_ = 10;
};

}  // namespace game
