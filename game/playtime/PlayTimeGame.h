#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class CameraFilter;
class Text;
}  // namespace engine

namespace game {

class CatController;
class CatLaser;
class CatRandomBehavior;
class CatShower;
class ClickSound;
class CoinsManager;
class JumpUpScreen;
class ThrowBall;
class ThrowFish;

/// Runs the play-time scene: the cat's entry, the menu mode and one toy at a time.
class PlayTimeGame : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayTimeGame";

    /// The scene's modes.
    enum class GameMode { Menu = 0, Laser = 1, Shower = 2, Ball = 3, Fish = 4 };

    /// The wallet.
    engine::Handle<CoinsManager> CoinManager;
    /// The cat's directed movement.
    engine::Handle<game::CatController> CatController;
    /// The cat's wandering.
    engine::Handle<game::CatRandomBehavior> CatRandomBehavior;
    /// The cat's entry.
    engine::Handle<game::JumpUpScreen> JumpUpScreen;
    /// The laser toy.
    engine::Handle<game::CatLaser> CatLaser;
    /// The shower toy.
    engine::Handle<game::CatShower> CatShower;
    /// The ball toy.
    engine::Handle<game::ThrowBall> ThrowBall;
    /// The fish toy.
    engine::Handle<game::ThrowFish> ThrowFish;
    /// Plays the button click.
    engine::Handle<game::ClickSound> ClickSound;
    /// The shower set, shown only in the shower.
    engine::Handle<engine::GameObject> WashLevel;
    /// Where the cat stands for the shower.
    engine::Handle<engine::Transform> WashStartPoint;
    /// The room camera.
    engine::Handle<engine::GameObject> GameCamera;
    /// The laser camera.
    engine::Handle<engine::GameObject> LaserCamera;
    /// The menu's interface, hidden until the cat's entry is over.
    engine::Handle<engine::GameObject> UIRoot;
    /// Back to the start menu.
    engine::Handle<engine::GameObject> HomeButton;
    /// Starts the laser.
    engine::Handle<engine::GameObject> LaserButton;
    /// Starts the shower.
    engine::Handle<engine::GameObject> BathButton;
    /// Starts the ball.
    engine::Handle<engine::GameObject> BallButton;
    /// Starts the fish.
    engine::Handle<engine::GameObject> FeedButton;
    /// Leaves the running toy.
    engine::Handle<engine::GameObject> ExitButton;
    /// The instruction title.
    engine::Handle<engine::Text> InfoTitleText;
    /// The swipe hint arrows.
    engine::Handle<engine::GameObject> ThrowArrowsCanvas;
    /// The colour-grading effect, dropped on devices without much memory.
    engine::Handle<engine::CameraFilter> ColorGrading;
    /// Seconds the title and the arrows stay.
    float TitleHideTime = 5;

    /// The scene's controller, or nullptr.
    static PlayTimeGame* Instance(const engine::Scene& scene);
    /// Drops the colour grading on smaller devices.
    void Awake() override;
    /// Hides the interface, dresses the cat and starts its entry.
    void Start() override;
    /// Menu mode: the interface shows and the cat wanders.
    void StartMenuLevel();
    /// Starts the laser.
    void StartLaserLevel();
    /// Starts the shower.
    void StartShowerLevel();
    /// Starts the ball.
    void StartBallLevel();
    /// Starts the fish.
    void StartFishLevel();
    /// Leaves the toy and returns to the menu mode.
    void EndLevel();
    /// The running toy.
    GameMode CurrentGameMode() const { return current_; }
    /// The toy before it.
    GameMode OldGameMode() const { return old_; }
    /// The toys started in this visit, in order.
    const std::vector<GameMode>& modesVisited() const { return visited_; }
    /// A mode's name.
    static std::string_view ModeName(GameMode mode);
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void SwitchLevels(GameMode mode);
    void ShowMenuButtons(bool show);
    void ShowInfoText(std::string_view text);
    void HideInfoText();
    void ShowThrowArrows();
    void HideThrowArrows();
    void DirectCatHome();
    void WanderCat();
    void WearAccessory();
    void RecordEvent(std::string_view name, std::string_view value);
    GameMode current_ = GameMode::Menu;
    GameMode old_ = GameMode::Menu;
    std::vector<GameMode> visited_;
    glm::vec3 startPos_{0};
    glm::vec3 startRot_{0};
};

}  // namespace game
