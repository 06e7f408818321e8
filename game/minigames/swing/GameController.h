#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// Runs a round of the swinging game: resets the round state, picks the skins, brings in the
/// platforms, shows the score and gem labels, and slides the game-over screen in at the end.
class GameController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GameController";
    /// The score label.
    engine::Handle<engine::Text> scoreText;
    /// The collected-gems label.
    engine::Handle<engine::Text> gemText;
    /// Prefab of a plain platform.
    std::string platform;
    /// Prefab of a platform carrying a gem.
    std::string platformGem;
    /// The game-over screen.
    engine::Handle<engine::GameObject> gameoverPlane;
    /// Whether the game-over screen has been started.
    bool goFlag = false;
    /// Whether a new platform may be made now.
    bool canCreatePlatform = true;
    /// Number of background skins.
    int availableBackgrounds = 3;
    /// Number of platform skins.
    int availablePlatforms = 2;

    void Awake() override;
    void Update() override;
    /// Brings in the next platform unless one came in less than 1.5 seconds ago.
    void ClonePlatform();

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine ClonePlatformRoutine();
    engine::Routine ShowGameover();
};

}  // namespace game
