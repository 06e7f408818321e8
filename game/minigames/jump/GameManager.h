#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DogGamePlayer;

/// The jumping mini-game's scene controller: the intro, the run with its pillar spawner, the
/// score, the game-over panels, the best score, and restart and home.
class GameManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GameManager";
    /// Where the pillars appear.
    static constexpr float SpawnX = 5;
    /// The range of the pillars' depth below the middle.
    static constexpr float MinPillarDrop = 1;
    /// See MinPillarDrop.
    static constexpr float MaxPillarDrop = 7;

    /// The dog.
    engine::Handle<DogGamePlayer> player;
    /// The pillar template.
    std::string pillarPrefab = "prefabs/jump/Pillar.json";
    /// Seconds between pillars.
    float spawnTime = 4;
    /// The red flash over the screen (found as "DamageSprite" when not set).
    engine::Handle<engine::Image> damageSprite;
    /// Whether a run has started.
    bool isGameStart = false;
    /// Whether the run is over.
    bool isGameOver = false;
    /// Pillars passed in this run.
    int score = 0;
    /// The best score shown.
    int oldScore = 0;

    /// Finds the labels and panels, moves the panels off screen and shows the intro.
    void Start() override;
    /// The back key leaves; a tap during the run makes the dog jump.
    void Update() override;

    /// The start button: the run begins.
    void StartGame();
    /// The restart button: the scene again.
    void ReloadGame();
    /// The home button: an advert, then the menu through the loading scene.
    void GoHome();
    /// Ends the run: no more pillars, the best score kept, the result panels shown.
    void StopGame();
    /// A pillar was passed.
    void AddScore();
    /// Shakes the camera sideways.
    void ShakeCam();
    /// Flashes the screen.
    void DamageEffect();
    /// This game's service has no leaderboard screen.
    void OpenLeaderBoard() {}
    /// Finished runs in this process.
    static int numGamesPlayed();

    /// Declares the fields and the buttons' operations.
    static void Describe(engine::TypeBuilder& b);

private:
    enum PanelId { RankBoard, GameTitle, AreYouReady, GameOver, TapToJump, OverButton, StartButton };
    struct Panel {
        engine::Handle<engine::GameObject> object;
        glm::vec3 home{0};
    };

    void ShowIntro();
    void ShowStartButton();
    void HideAreYouReady();
    void HideTapToJump();
    void SaveNewScore();
    void ShowGameOver();
    void StopSpawner();
    engine::Routine SpawnPillars();
    void SpawnPillar();
    void Slide(PanelId id, glm::vec3 from, glm::vec3 to);
    glm::vec3 Home(PanelId id) const { return panels_[id].home; }
    glm::vec3 Here(PanelId id) const;
    void Show(engine::Handle<engine::Text>& label, int value);
    bool Running() const { return isGameStart && !isGameOver; }

    std::array<Panel, 7> panels_;
    engine::Handle<engine::Text> resultScore_;
    engine::Handle<engine::Text> resultBestScore_;
    engine::Handle<engine::Text> scoreLabel_;
    engine::Handle<engine::Text> oldScoreLabel_;
    engine::Handle<engine::GameObject> camera_;
    glm::vec3 cameraHome_{0};
    glm::vec3 playerHome_{0};
    engine::RoutineId spawner_;
    int startFrame_ = -1;
};

}  // namespace game
