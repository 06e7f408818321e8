#pragma once

#include "game/playtime/SpawnThrowItem.h"

namespace game {

/// The ball toy: balls swiped into the room for the cat to chase.
class ThrowBall : public SpawnThrowItem {
public:
    static constexpr std::string_view TypeName = "ThrowBall";

    /// Becomes the active spawner; the cat's head follows the ball.
    void GameStart() override;
    /// Nothing to finish.
    void GameFinish() override {}
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) { SpawnThrowItem::Describe(b); }
};

}  // namespace game
