#pragma once

#include "game/playtime/SpawnThrowItem.h"

namespace game {

/// The fish toy: fish swiped at a bowl that slides from side to side.
class ThrowFish : public SpawnThrowItem {
public:
    static constexpr std::string_view TypeName = "ThrowFish";

    /// The fish bowl.
    engine::Handle<engine::GameObject> Bowl;

    /// Becomes the active spawner and sets the bowl sliding.
    void GameStart() override;
    /// Puts the bowl back and hides it.
    void GameFinish() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
