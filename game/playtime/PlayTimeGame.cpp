/*
 * Directs the play-time scene: an entry walk, then a menu from which one toy level at a time is
 * started and ended. The start methods record the mode, swap menu buttons for the exit button,
 * choose who steers the cat and switch on the toy. EndLevel reads the recorded mode to undo that
 * level's own changes, then returns through StartMenuLevel. The cat is steered either by
 * CatController or by CatRandomBehavior, and the helpers that enable one disable the other.
 */
#include "game/playtime/PlayTimeGame.h"

#include "engine/camera/CameraFilter.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "game/core/CoinsManager.h"
#include "game/ads/Adverts.h"
#include "game/core/AsciiText.h"
#include "game/ads/AdMediation.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ClickSound.h"
#include "game/frontend/QualitySetup.h"
#include "game/core/SetActive.h"
#include "game/frontend/WearItems.h"
#include "game/playtime/CatController.h"
#include "game/playtime/CatLaser.h"
#include "game/playtime/CatRandomBehavior.h"
#include "game/playtime/CatShower.h"
#include "game/playtime/JumpUpScreen.h"
#include "game/playtime/SwipeScript.h"
#include "game/playtime/ThrowBall.h"
#include "game/playtime/ThrowFish.h"
#include "platform/analytics/Analytics.h"

namespace game {
namespace {

// An empty handle is skipped, so a scene without one of the toys still runs through the level
// changes.
template <class T>
void Enable(const engine::Handle<T>& component, bool enabled) {
    if (T* found = component.Get()) found->SetEnabled(enabled);
}

}  // namespace

PlayTimeGame* PlayTimeGame::Instance(const engine::Scene& scene) {
    return scene.FindObjectOfType<PlayTimeGame>(true);
}

// These names go into the run summary and the analytics events, so changing one changes both
// outputs. The switch has no default, which lets a compiler warn about a mode that was added but
// not named.
std::string_view PlayTimeGame::ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Laser: return "Laser";
        case GameMode::Shower: return "Shower";
        case GameMode::Ball: return "Ball";
        case GameMode::Fish: return "Fish";
        case GameMode::Menu: break;
    }
    return "Menu";
}

void PlayTimeGame::Awake() {
    // Colour grading is kept on devices with plenty of memory and destroyed on the others.
    if (QualitySetup::HighMemoryDevice(QualitySetup::SystemMemory(context().services))) return;
    if (engine::CameraFilter* grading = ColorGrading.Get()) scene().Destroy(*grading);
}

void PlayTimeGame::Start() {
    // The members share their classes' names and hide them inside these methods, hence the game::
    // in front of the types.
    if (game::CatController* cat = CatController.Get()) {
        // The pose is stored before the entry walk below moves the cat, since EndLevel puts the
        // cat back here after a shower.
        startPos_ = cat->transform().position();
        startRot_ = cat->transform().eulerAngles();
    }
    // The menu stays hidden during the entry; JumpUpScreen calls StartMenuLevel once the jump is
    // over and that shows it.
    SetActive(UIRoot, false);
    if (engine::GameObject* audio = scene().Find("GameAudio"))
        audio->SetActive(SettingsStore::Get(SettingsKeys::SoundOnPref));
    RecordEvent("level", scene().name());
    WearAccessory();
    if (game::JumpUpScreen* entry = JumpUpScreen.Get()) {
        entry->SetEnabled(true);
        entry->Init();
    }
    if (auto* adverts = context().services.Find<AdMediation>()) adverts->ShowBanner(false);
}

void PlayTimeGame::WearAccessory() {
    const std::string accessory = SettingsStore::Get(SettingsKeys::CurrentAccessory);
    game::CatController* cat = CatController.Get();
    // The comparison ignores case, so "None" and "none" both mean a bare cat.
    if (accessory.empty() || AsciiText::Lower(accessory) == "none" || !cat) return;
    engine::Transform& root = cat->transform();
    engine::Transform* holder = engine::GameExtensions::FindChildByName(root, "WearItems");
    WearItems* wear = holder ? holder->gameObject().GetComponent<WearItems>() : nullptr;
    if (!wear) {
        engine::Log::Warning("The play-time cat has no WearItems to put '" + accessory + "' on");
        return;
    }
    // The attachment points are looked up by name in this cat's own hierarchy and set before the
    // item is handed over for wearing.
    wear->WearHatPoint = engine::GameExtensions::FindChildByName(root, "HatPoint");
    wear->WearGlassesPoint = engine::GameExtensions::FindChildByName(root, "GlassesPoint");
    wear->WearMoustachePoint = engine::GameExtensions::FindChildByName(root, "MoustachePoint");
    if (engine::GameObject* item = scene().Instantiate("Accessories/" + accessory))
        wear->StartMenuWearItem(item);
}

void PlayTimeGame::StartMenuLevel() {
    SetActive(UIRoot, true);
    WanderCat();
    // Covers a throwing level that was left before the arrows' own timer ran out.
    HideThrowArrows();
}

void PlayTimeGame::WanderCat() {
    Enable(CatController, false);
    Enable(CatRandomBehavior, true);
    // Enabling alone is not enough: StopMoving leaves the behaviour paused, and Init clears that
    // pause and schedules the next walk.
    if (game::CatRandomBehavior* wander = CatRandomBehavior.Get()) wander->Init();
}

void PlayTimeGame::DirectCatHome() {
    Enable(CatRandomBehavior, false);
    Enable(CatController, true);
    if (game::CatController* cat = CatController.Get()) cat->Init();
}

void PlayTimeGame::SwitchLevels(GameMode mode) {
    old_ = current_;
    current_ = mode;
    // A mode is added at each start, so playing Laser, Ball and Laser again gives three entries.
    visited_.push_back(mode);
    ShowMenuButtons(false);
    RecordEvent("playtime_level", ModeName(mode));
}

// The exit button is the opposite of the five menu buttons, so exactly one of the two sets is
// asked to show. The click sounds here, which covers both starting and ending a level.
void PlayTimeGame::ShowMenuButtons(bool show) {
    for (const auto* button : {&LaserButton, &BathButton, &BallButton, &FeedButton, &HomeButton})
        SetActive(*button, show);
    SetActive(ExitButton, !show);
    if (game::ClickSound* click = ClickSound.Get()) click->PlayButtonClick();
}

void PlayTimeGame::ShowInfoText(std::string_view text) {
    engine::Text* title = InfoTitleText.Get();
    if (!title) return;
    title->text = std::string(text);
    title->SetEnabled(true);
    // Restarts the countdown for a text that replaces another. If the hide time were 3 s, texts
    // shown at 0 s and 2 s would vanish at 5 s, not at 3 s.
    CancelInvoke("HideInfoText");
    Invoke("HideInfoText", TitleHideTime);
}

void PlayTimeGame::HideInfoText() {
    if (engine::Text* title = InfoTitleText.Get()) title->SetEnabled(false);
}

void PlayTimeGame::ShowThrowArrows() {
    SetActive(ThrowArrowsCanvas, true);
    // Same restart as for the info text, so an older countdown cannot cut the new arrows short.
    CancelInvoke("HideThrowArrows");
    Invoke("HideThrowArrows", TitleHideTime);
}

void PlayTimeGame::HideThrowArrows() { SetActive(ThrowArrowsCanvas, false); }

void PlayTimeGame::StartLaserLevel() {
    SwitchLevels(GameMode::Laser);
    ShowInfoText("Draw on Floor");
    DirectCatHome();
    Enable(CatLaser, true);
    // The laser level has its own camera; EndLevel swaps the two back.
    SetActive(GameCamera, false);
    SetActive(LaserCamera, true);
}

void PlayTimeGame::StartShowerLevel() {
    SwitchLevels(GameMode::Shower);
    ShowInfoText("Clean kitty with Soap");
    if (game::CatRandomBehavior* wander = CatRandomBehavior.Get()) {
        // Stopped before it is disabled, so that the walk and its animation end instead of running
        // on into the wash.
        wander->StopMoving();
        wander->SetEnabled(false);
    }
    if (game::CatController* cat = CatController.Get()) {
        cat->StopMoving();
        // The cat is moved to the wash point with its navigation off. EndLevel keeps the same
        // order in reverse: back to the start pose first, then navigation on.
        cat->ToggleNavMesh(false);
        cat->SetEnabled(false);
        if (engine::Transform* point = WashStartPoint.Get())
            cat->transform().SetPositionAndRotation(point->position(), point->rotation());
    }
    SetActive(GameCamera, false);
    SetActive(WashLevel, true);
    if (game::CatShower* shower = CatShower.Get()) {
        shower->SetEnabled(true);
        // Called here so that each visit begins with a fresh wash. CatShower's own Start also
        // calls Init, which just sets the same state again.
        shower->Init();
    }
}

void PlayTimeGame::StartBallLevel() {
    SwitchLevels(GameMode::Ball);
    ShowInfoText("Swipe to Throw Ball");
    DirectCatHome();
    if (game::ThrowBall* ball = ThrowBall.Get()) {
        ball->SetEnabled(true);
        // The ball is spawned before the game starts, and the fish level keeps the same order.
        ball->Spawn();
        ball->GameStart();
    }
    ShowThrowArrows();
}

void PlayTimeGame::StartFishLevel() {
    SwitchLevels(GameMode::Fish);
    ShowInfoText("Swipe to Throw Fish \ninto Bowl");
    // Unlike in the ball level, the cat is left wandering while the fish are thrown.
    WanderCat();
    if (game::ThrowFish* fish = ThrowFish.Get()) {
        fish->SetEnabled(true);
        fish->Spawn();
        fish->GameStart();
    }
    ShowThrowArrows();
}

void PlayTimeGame::EndLevel() {
    // Leftover throwables go first, with their routines stopped before their objects are
    // destroyed, whichever level is ending.
    for (SwipeScript* item : scene().FindObjectsOfType<SwipeScript>(true)) {
        item->StopAllRoutines();
        scene().Destroy(item->gameObject());
    }
    ShowMenuButtons(true);
    // Cleanup differs by mode, and each toy gets its Cleanup while still enabled; the toys are
    // switched off after the switch.
    switch (current_) {
        case GameMode::Laser:
            if (game::CatLaser* laser = CatLaser.Get()) laser->Cleanup();
            SetActive(GameCamera, true);
            SetActive(LaserCamera, false);
            break;
        case GameMode::Shower:
            engine::Log::Info("case GameMode.Shower:");
            SetActive(GameCamera, true);
            if (game::CatShower* shower = CatShower.Get()) shower->Cleanup();
            SetActive(WashLevel, false);
            if (game::CatController* cat = CatController.Get()) {
                cat->transform().SetPosition(startPos_);
                cat->transform().SetEulerAngles(startRot_);
                cat->ToggleNavMesh(true);
            }
            break;
        case GameMode::Ball:
            if (game::ThrowBall* ball = ThrowBall.Get()) ball->Cleanup();
            break;
        case GameMode::Fish:
            if (game::ThrowFish* fish = ThrowFish.Get()) fish->Cleanup();
            break;
        case GameMode::Menu: break;
    }
    // All four are disabled regardless of the mode, so no toy stays on in the menu.
    Enable(CatLaser, false);
    Enable(CatShower, false);
    Enable(ThrowBall, false);
    Enable(ThrowFish, false);
    // Has to follow the shower's reset, because it sets the cat wandering again from wherever it
    // stands.
    StartMenuLevel();
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(false);
}

void PlayTimeGame::RecordEvent(std::string_view name, std::string_view value) {
    // Without an analytics service the event is dropped. Starting the laser sends "playtime_level"
    // with the parameter "name" set to "Laser".
    if (auto* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent(std::string(name), {{"name", std::string(value)}});
}

// HideInfoText and HideThrowArrows are listed under the same strings that the timers use, so a
// rename has to change both places.
void PlayTimeGame::Describe(engine::TypeBuilder& b) {
    b.Field("CoinManager", &PlayTimeGame::CoinManager)
        .Field("CatController", &PlayTimeGame::CatController)
        .Field("CatRandomBehavior", &PlayTimeGame::CatRandomBehavior)
        .Field("JumpUpScreen", &PlayTimeGame::JumpUpScreen)
        .Field("CatLaser", &PlayTimeGame::CatLaser)
        .Field("CatShower", &PlayTimeGame::CatShower)
        .Field("ThrowBall", &PlayTimeGame::ThrowBall)
        .Field("ThrowFish", &PlayTimeGame::ThrowFish)
        .Field("ClickSound", &PlayTimeGame::ClickSound)
        .Field("WashLevel", &PlayTimeGame::WashLevel)
        .Field("WashStartPoint", &PlayTimeGame::WashStartPoint)
        .Field("GameCamera", &PlayTimeGame::GameCamera)
        .Field("LaserCamera", &PlayTimeGame::LaserCamera)
        .Field("UIRoot", &PlayTimeGame::UIRoot)
        .Field("HomeButton", &PlayTimeGame::HomeButton)
        .Field("LaserButton", &PlayTimeGame::LaserButton)
        .Field("BathButton", &PlayTimeGame::BathButton)
        .Field("BallButton", &PlayTimeGame::BallButton)
        .Field("FeedButton", &PlayTimeGame::FeedButton)
        .Field("ExitButton", &PlayTimeGame::ExitButton)
        .Field("InfoTitleText", &PlayTimeGame::InfoTitleText)
        .Field("ThrowArrowsCanvas", &PlayTimeGame::ThrowArrowsCanvas)
        .Field("ColorGrading", &PlayTimeGame::ColorGrading)
        .Field("TitleHideTime", &PlayTimeGame::TitleHideTime)
        .Operation("StartMenuLevel", &PlayTimeGame::StartMenuLevel)
        .Operation("StartLaserLevel", &PlayTimeGame::StartLaserLevel)
        .Operation("StartShowerLevel", &PlayTimeGame::StartShowerLevel)
        .Operation("StartBallLevel", &PlayTimeGame::StartBallLevel)
        .Operation("StartFishLevel", &PlayTimeGame::StartFishLevel)
        .Operation("EndLevel", &PlayTimeGame::EndLevel)
        .Operation("HideInfoText", &PlayTimeGame::HideInfoText)
        .Operation("HideThrowArrows", &PlayTimeGame::HideThrowArrows);
}

}  // namespace game
