/*
 * Runs the mini-game from intro to result. Start records where the panels, camera and dog belong,
 * parks the panels off screen and opens the intro, which brings up the start button after a short
 * delay. StartGame releases the dog and starts the pillar routine, and Update turns new touches
 * into jumps while the run lasts. StopGame ends the spawning, settles the best score and shows the
 * result; from there ReloadGame or GoHome loads a scene. Panel movements are all offsets from the
 * recorded home positions, so those must be taken before anything is moved.
 */
#include "game/minigames/jump/GameManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/Adverts.h"
#include "game/core/GameProcessState.h"
#include "game/core/HomeButton.h"
#include "game/core/LeaderboardServices.h"
#include "game/minigames/jump/DogGamePlayer.h"
#include "game/minigames/jump/GlobalVarManager.h"
#include "game/minigames/jump/Pillar.h"
#include "platform/analytics/Analytics.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace game {
namespace {

// How far the panels wait off screen.
constexpr float kOffScreen = 2000;
// Where the start button goes once pressed, out of reach.
constexpr float kOutOfReach = 10000;
// Seconds of a panel's slide.
constexpr float kSlideSeconds = 0.4f;
// The camera's sideways jolt when the dog is hit, and how long it takes to settle.
constexpr float kShakeOffset = 0.2f;
constexpr float kShakeSeconds = 0.4f;
// The red flash: its strongest alpha, the seconds of one pulse and the number of pulses.
constexpr float kFlashAlpha = 0.5f;
constexpr float kFlashSeconds = 0.05f;
constexpr int kFlashPulses = 2;

// The order has to match PanelId, because the same index picks the name here and the entry in
// panels_.
constexpr std::array<std::string_view, 7> kPanelNames = {
    "RankBoard", "GameTitle", "AreYouReady", "GameOver", "TapToJump", "OverButton", "StartButton"};

glm::vec3 Up(float d) { return {0, d, 0}; }
glm::vec3 Right(float d) { return {d, 0, 0}; }

// A missing object or text gives an empty handle, which Show later skips, so a scene may leave
// labels out.
engine::Handle<engine::Text> FindLabel(const engine::Scene& scene, std::string_view name) {
    engine::GameObject* object = scene.Find(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void GameManager::Describe(engine::TypeBuilder& b) {
    b.Field("player", &GameManager::player)
        .Field("pillarPrefab", &GameManager::pillarPrefab)
        .Field("spawnTime", &GameManager::spawnTime)
        .Field("damageSprite", &GameManager::damageSprite)
        .Operation("StartGame", &GameManager::StartGame)
        .Operation("ReloadGame", &GameManager::ReloadGame)
        .Operation("GoHome", &GameManager::GoHome)
        .Operation("StopGame", &GameManager::StopGame)
        .Operation("OpenLeaderBoard", &GameManager::OpenLeaderBoard)
        .Operation("ShowStartButton", &GameManager::ShowStartButton)
        .Operation("HideAreYouReady", &GameManager::HideAreYouReady)
        .Operation("HideTapToJump", &GameManager::HideTapToJump);
}

int GameManager::numGamesPlayed() {
    return GameProcessState::Get().dogJumpGamesPlayed;
}

void GameManager::Start() {
    const GlobalVarManager* keeper = GlobalVarManager::instance(scene());
    // The keeper's copy in memory is preferred; the stored record is read only when the scene has
    // no keeper.
    oldScore = keeper ? keeper->GetScoreValue() : GlobalVarManager::LoadScoreRecord();
    if (engine::Camera* camera = engine::Camera::Main(scene())) {
        camera_ = camera->gameObject();
        cameraHome_ = camera->transform().position();
    }
    resultScore_ = FindLabel(scene(), "ResultScore");
    resultBestScore_ = FindLabel(scene(), "ResultBestScore");
    scoreLabel_ = FindLabel(scene(), "GameScore");
    oldScoreLabel_ = FindLabel(scene(), "BestScore");
    // An image assigned in the scene data wins; the search by name is only a fallback.
    if (!damageSprite) {
        engine::GameObject* flash = scene().Find("DamageSprite");
        damageSprite = flash ? flash->GetComponent<engine::Image>() : nullptr;
    }
    // Homes are read before the panels are moved below; taken afterwards, they would make every
    // slide end off screen.
    for (size_t i = 0; i < panels_.size(); ++i) {
        engine::GameObject* object = scene().Find(kPanelNames[i]);
        panels_[i].object = object;
        if (object) panels_[i].home = object->transform().localPosition();
    }
    const std::pair<PanelId, glm::vec3> offScreen[] = {
        {RankBoard, Right(kOffScreen)}, {TapToJump, Right(kOffScreen)},
        {GameTitle, Up(kOffScreen)},    {GameOver, Up(kOffScreen)},
        {AreYouReady, Right(-kOffScreen)}, {StartButton, Up(-kOffScreen)},
        {OverButton, Up(-kOffScreen)}};
    // A RankBoard whose home is x 100, for example, waits at x 2100.
    for (const auto& [id, offset] : offScreen)
        if (engine::GameObject* object = panels_[id].object.Get())
            object->transform().SetLocalPosition(Home(id) + offset);
    // Must come before ShowIntro, which puts the dog at this position.
    if (DogGamePlayer* dog = player.Get()) playerHome_ = dog->transform().position();
    ShowIntro();
    if (auto* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("level", {{"name", scene().name()}});
}

void GameManager::Update() {
    if (context().input.GetKeyDown(engine::Key::Escape)) {
        context().scenes.LoadScene(HomeButton::HomeScene);
        return;
    }
    // The start frame is skipped because StartPlayer has already jumped, and the touch that
    // pressed the button would otherwise count as a second tap.
    if (!Running() || time().frameCount() == startFrame_) return;
    // Several fingers landing in the same frame make one jump, not one each.
    bool tapped = false;
    for (const engine::Touch& touch : context().input.touches())
        tapped = tapped || touch.phase == engine::TouchPhase::Began;
    if (tapped)
        if (DogGamePlayer* dog = player.Get()) dog->OnJump();
}

void GameManager::ShowIntro() {
    isGameStart = false;
    isGameOver = false;
    if (DogGamePlayer* dog = player.Get()) {
        dog->transform().SetPosition(playerHome_);
        // The dog reports hits through this handle, so without it a collision would not end the
        // run.
        dog->gameManager = *this;
        // Travel starts building up during the intro already, while the dog's body is still
        // frozen.
        dog->direction = 1;
    }
    Slide(GameTitle, Home(GameTitle) + Up(kOffScreen), Home(GameTitle));
    Slide(AreYouReady, Home(AreYouReady) + Up(-kOffScreen), Home(AreYouReady));
    // Start has parked this panel to the right, so its current position is where the slide begins.
    Slide(TapToJump, Here(TapToJump), Home(TapToJump));
    Invoke("ShowStartButton", 0.2f);
}

void GameManager::ShowStartButton() {
    Slide(StartButton, Home(StartButton) + Up(-kOffScreen), Home(StartButton));
    Show(scoreLabel_, 0);
    Show(oldScoreLabel_, oldScore);
}

void GameManager::StartGame() {
    // The flag stays set after the run ends, so a second press cannot restart a finished game.
    if (isGameStart) return;
    StopSpawner();
    score = 0;
    if (engine::GameObject* button = panels_[StartButton].object.Get())
        button->transform().SetLocalPosition(Home(StartButton) + Up(kOutOfReach));
    isGameStart = true;
    // Update compares against this frame number to ignore the touch that started the run.
    startFrame_ = time().frameCount();
    if (DogGamePlayer* dog = player.Get()) dog->StartPlayer();
    spawner_ = StartRoutine(SpawnPillars());
    Slide(GameTitle, Home(GameTitle), Home(GameTitle) + Up(kOffScreen));
    Slide(StartButton, Home(StartButton), Home(StartButton) + Up(-kOffScreen));
    Invoke("HideAreYouReady", 0.2f);
    Invoke("HideTapToJump", 0.5f);
}

void GameManager::HideAreYouReady() {
    Slide(AreYouReady, Here(AreYouReady), Home(AreYouReady) + Up(-kOffScreen));
}

void GameManager::HideTapToJump() {
    Slide(TapToJump, Here(TapToJump), Home(TapToJump) + Right(kOffScreen));
}

// Waiting comes first, so the first pillar appears spawnTime seconds after the start. The
// condition is checked only after a spawn, which is why StopGame cancels the routine instead of
// relying on it to notice the end during a wait.
engine::Routine GameManager::SpawnPillars() {
    do {
        co_await engine::WaitForSeconds(spawnTime);
        SpawnPillar();
    } while (Running());
}

void GameManager::SpawnPillar() {
    // The drop is subtracted from height 0: a drop of 1.5 places the pillar at y -1.5.
    const float drop = context().random.Range(MinPillarDrop, MaxPillarDrop);
    engine::GameObject* pillar =
        scene().Instantiate(pillarPrefab, {SpawnX, -drop, 0}, glm::quat(1, 0, 0, 0));
    if (!pillar) return;
    if (Pillar* mover = pillar->GetComponent<Pillar>()) {
        mover->gameManager = *this;
        mover->ok = false;
    }
}

void GameManager::StopSpawner() {
    StopRoutine(spawner_);
    spawner_ = {};
}

void GameManager::AddScore() {
    ++score;
    Show(scoreLabel_, score);
    if (DogGamePlayer* dog = player.Get()) dog->PlayGoodSound();
}

void GameManager::StopGame() {
    // A second call would save, count and possibly show an advert again for the same run.
    if (isGameOver) return;
    StopSpawner();
    // Saving comes before the result is shown, because ShowGameOver prints oldScore. With a best
    // of 9 and a score of 12, both labels then read 12.
    SaveNewScore();
    ShowGameOver();
    isGameOver = true;
}

void GameManager::SaveNewScore() {
    // Read again from the store, so the comparison does not depend on the value taken in Start.
    oldScore = GlobalVarManager::LoadScoreRecord();
    // Equalling the record is not a new best, so nothing is written.
    if (score <= oldScore) return;
    // The keeper's copy in memory moves with the store, so a later read never shows an older best.
    if (GlobalVarManager* keeper = GlobalVarManager::instance(scene()))
        keeper->SetScoreValue(score);
    oldScore = score;
}

void GameManager::ShowGameOver() {
    Show(resultScore_, score);
    Show(resultBestScore_, oldScore);
    Slide(GameOver, Home(GameOver) + Up(kOffScreen), Home(GameOver));
    Slide(OverButton, Home(OverButton) + Up(-kOffScreen), Home(OverButton));
    Slide(RankBoard, Home(RankBoard) + Right(kOffScreen), Home(RankBoard));
    if (LeaderboardServices* registry = LeaderboardServices::Instance())
        registry->SaveDogJumpScore(score);
    // Held by reference, so the increment below changes the shared count itself.
    int& played = GameProcessState::Get().dogJumpGamesPlayed;
    // The count is tested before this run is added: 0 shows no advert and 1 does, so with a count
    // starting at 0 it is every second run.
    if (played % 2 == 1)
        if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(true);
    ++played;
}

void GameManager::ReloadGame() {
    // Loading the scene under its own name restarts the game through Start and the intro instead
    // of resetting fields one by one.
    context().scenes.LoadScene(scene().name());
}

void GameManager::GoHome() {
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(true);
    context().scenes.LoadScene(HomeButton::HomeScene);
}

void GameManager::ShakeCam() {
    engine::GameObject* camera = camera_.Get();
    if (!camera) return;
    // The camera jumps aside at once and the tween only brings it back. It returns to the recorded
    // home, not to where it was, so repeated hits cannot make it drift.
    camera->transform().SetPosition(cameraHome_ + Right(kShakeOffset));
    // The callback holds a handle, not a pointer, because the camera may be gone by the time the
    // tween completes.
    engine::Handle<engine::GameObject> shaken = *camera;
    const glm::vec3 home = cameraHome_;
    scene().tweens()
        .Move(camera->transform(), home, kShakeSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([shaken, home] {
            if (engine::GameObject* settled = shaken.Get()) settled->transform().SetPosition(home);
        });
}

void GameManager::DamageEffect() {
    engine::Image* flash = damageSprite.Get();
    if (!flash) return;
    // Alpha is zeroed before the object is activated, so the image does not appear at an old
    // strength. White leaves the sprite's own colours untinted.
    flash->color = {1, 1, 1, 0};
    flash->gameObject().SetActive(true);
    engine::Handle<engine::Image> handle = *flash;
    scene().tweens()
        .Value(0, kFlashAlpha, kFlashSeconds,
               [handle](float alpha) {
                   if (engine::Image* image = handle.Get()) image->color.a = alpha;
               },
               &flash->gameObject())
        .SetLoops(kFlashPulses)
        .OnComplete([handle] {
            if (engine::Image* image = handle.Get()) {
                // The pulse ends at its strongest alpha of 0.5, so it has to be cleared and the
                // object hidden again here.
                image->color.a = 0;
                image->gameObject().SetActive(false);
            }
        });
}

void GameManager::Slide(PanelId id, glm::vec3 from, glm::vec3 to) {
    engine::GameObject* object = panels_[id].object.Get();
    if (!object) return;
    // The panel is put at the start position immediately, so a slide does not depend on where an
    // earlier one left it.
    object->transform().SetLocalPosition(from);
    scene().tweens().MoveLocal(object->transform(), to, kSlideSeconds).SetEase(engine::Ease::OutQuad);
}

// Hiding slides start from here so that a panel still on its way in does not jump first. A missing
// panel gives its home, and Slide then ignores it.
glm::vec3 GameManager::Here(PanelId id) const {
    const engine::GameObject* object = panels_[id].object.Get();
    return object ? object->transform().localPosition() : Home(id);
}

void GameManager::Show(engine::Handle<engine::Text>& label, int value) {
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(value));
}

}  // namespace game
