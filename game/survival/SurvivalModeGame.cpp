/*
 * Runs one survival round from the start button to the end panel. StartGame starts the clock and
 * the searchers, which report back through Instance(): the clock calls CheckReward at each second
 * shown and EndGameByTimeout at zero, while a searcher calls ShowNearby and PetCaught. Both
 * endings meet in EndRound, which fixes the outcome, shows the panel and takes the controls away.
 * NumCoins and NumDiamonds stay free of the bonus until they are shown.
 */
#include "game/survival/SurvivalModeGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Text.h"
#include "game/ads/Adverts.h"
#include "game/core/CoinsManager.h"
#include "game/core/Game.h"
#include "game/core/GameMode.h"
#include "game/core/GameProcessState.h"
#include "game/core/TimePlayedModifier.h"
#include "game/survival/SurvivalModeSearcher.h"
#include "game/survival/SurvivalModeTimer.h"
#include "platform/analytics/Analytics.h"

#include <fmt/format.h>

namespace game {
namespace {

// Only bounds the rewards in CheckReward. The clock starts from its own secondsLeft field, so a
// change of the round's length has to touch both.
constexpr int kRoundSeconds = 180;
constexpr int kDiamondEvery = 30;
constexpr int kCoinsEvery = 20;
constexpr int kCoinsReward = 250;
constexpr int kLastSecondDiamonds = 5;
constexpr float kChasedMusicVolume = 0.025f;
constexpr float kCalmMusicVolume = 0.2f;
constexpr float kAdvertDelay = 2;

}  // namespace

// Invoke names "PauseGame" and "ShowInterstitialAd" as strings, so a renamed operation must be
// renamed in those calls too.
void SurvivalModeGame::Describe(engine::TypeBuilder& b) {
    b.Field("Timer", &SurvivalModeGame::Timer)
        .Field("SearchStateImage", &SurvivalModeGame::SearchStateImage)
        .Field("HeartbeatAudio", &SurvivalModeGame::HeartbeatAudio)
        .Field("GameMusic", &SurvivalModeGame::GameMusic)
        .Field("MoveJoystick", &SurvivalModeGame::MoveJoystick)
        .Field("JumpButton", &SurvivalModeGame::JumpButton)
        .Field("HitButton", &SurvivalModeGame::HitButton)
        .Field("StartPanel", &SurvivalModeGame::StartPanel)
        .Field("CompletePanel", &SurvivalModeGame::CompletePanel)
        .Field("CompleteText", &SurvivalModeGame::CompleteText)
        .Field("NumCoins", &SurvivalModeGame::NumCoins)
        .Field("NumDiamonds", &SurvivalModeGame::NumDiamonds)
        .Operation("StartGame", &SurvivalModeGame::StartGame)
        .Operation("PetCaught", &SurvivalModeGame::PetCaught)
        .Operation("EndGameByTimeout", &SurvivalModeGame::EndGameByTimeout)
        .Operation("ReloadGame", &SurvivalModeGame::ReloadGame)
        .Operation("PauseGame", &SurvivalModeGame::PauseGame)
        .Operation("ShowInterstitialAd", &SurvivalModeGame::ShowInterstitialAd);
}

SurvivalModeGame* SurvivalModeGame::Instance() {
    return GameProcessState::Get().survivalModeGame.Get();
}

void SurvivalModeGame::Awake() {
    GameProcessState::Get().survivalModeGame = this;
}

void SurvivalModeGame::OnDestroy() {
    engine::Handle<SurvivalModeGame>& instance = GameProcessState::Get().survivalModeGame;
    // Clears the handle only while it still points here, so that a controller that has registered
    // itself since is not lost.
    if (instance.Get() == this) instance = {};
}

void SurvivalModeGame::Start() {
    if (GameMode::GameType() != GameTypeMode::Survival) {
        // Awake has already made this the instance; OnDestroy takes that back. The return keeps a
        // round that is not played out of the analytics.
        scene().Destroy(gameObject());
        return;
    }
    if (platform::Analytics* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("level", {{"name", "Survival_Game"}});
    ShowControls(false);
    // One second later the controls are hidden again and the heartbeat is muted.
    Invoke("PauseGame", 1);
    if (engine::GameObject* panel = CompletePanel.Get()) panel->SetActive(false);
    if (engine::GameObject* modifier = scene().Find("ModifierLabel"))
        if (auto* label = modifier->GetComponent<engine::Text>())
            label->SetText(fmt::format("{}x", TimePlayedModifier::ScoreBonusModifier()));
}

void SurvivalModeGame::PauseGame() {
    ShowControls(false);
    if (engine::AudioSource* heartbeat = HeartbeatAudio.Get()) heartbeat->mute = true;
}

void SurvivalModeGame::StartGame() {
    time().SetTimeScale(1);
    outcome_ = Outcome::Running;
    if (engine::GameObject* panel = StartPanel.Get()) panel->SetActive(false);
    if (SurvivalModeTimer* timer = Timer.Get()) timer->StartTimer();
    ShowControls(true);
    // Each searcher's first patrol step also calls ShowNearby(false), so the round begins with the
    // calm music and a muted heartbeat.
    for (SurvivalModeSearcher* searcher : scene().FindObjectsOfType<SurvivalModeSearcher>())
        searcher->StartSearch();
}

void SurvivalModeGame::PetCaught() {
    engine::Log::Info("pet caught");
    // All searchers stop, not just the one that caught the pet, which also ends their repeated
    // checks.
    for (SurvivalModeSearcher* searcher : scene().FindObjectsOfType<SurvivalModeSearcher>())
        searcher->CancelSearching();
    // Stopping the clock keeps the time left for the panel and prevents a later timeout.
    if (SurvivalModeTimer* timer = Timer.Get()) timer->StopTimer();
    EndRound(Outcome::Caught);
}

void SurvivalModeGame::EndGameByTimeout() {
    EndRound(Outcome::Survived);
}

// Waiting is accepted as well as Running, so a round that ends before StartGame still gets an
// outcome. A round that ended as Survived stays Survived if PetCaught follows.
void SurvivalModeGame::EndRound(Outcome outcome) {
    // A searcher still walking after the clock ran out may catch the pet too; the round keeps
    // the outcome it ended with.
    if (outcome_ == Outcome::Running || outcome_ == Outcome::Waiting) outcome_ = outcome;
    ShowCompletePanel();
    Invoke("ShowInterstitialAd", kAdvertDelay);
    ShowControls(false);
    // The chase is over with the round: the warning and the heartbeat go, the music comes back.
    ShowNearby(false);
}

void SurvivalModeGame::ReloadGame() {
    if (Game* game = Game::Instance()) game->LoadLevel("Game", false);
}

// Pays by the exact second, so it must be called once for each second. The opening call at 180
// pays nothing; 160 gives coins, 150 a diamond, and 120 and 60 give both. A full round counts 5 +
// 5 diamonds and 8 * 250 = 2000 coins before the bonus.
void SurvivalModeGame::CheckReward(int secondsLeft) {
    if (secondsLeft >= kRoundSeconds || secondsLeft <= 0) return;
    Game* game = Game::Instance();
    CoinsManager* wallet = game ? game->coinsManager() : nullptr;
    const int bonus = TimePlayedModifier::ScoreBonusModifier();
    if (secondsLeft % kDiamondEvery == 0) {
        if (wallet) wallet->AddDiamond(true);
        NumDiamonds += 1;
        ShowAddMoney(fmt::format("+ {} Diamond", bonus));
    }
    if (secondsLeft % kCoinsEvery == 0) {
        if (wallet) wallet->AddCoins(kCoinsReward, true);
        // The counter grows even without a wallet, and by the plain amount. With a bonus of 2 the
        // floating text says 500 while NumCoins rises by 250; multiplying here would count the
        // bonus twice on the panel.
        NumCoins += kCoinsReward;
        ShowAddMoney(fmt::format("+{} Coins", kCoinsReward * bonus));
    }
    // 1 is a multiple of neither 30 nor 20, so this is the only reward of the last second, and it
    // shows no floating text.
    if (secondsLeft == 1) {
        for (int i = 0; i < kLastSecondDiamonds; ++i)
            if (wallet) wallet->AddDiamond(true);
        NumDiamonds += kLastSecondDiamonds;
    }
}

void SurvivalModeGame::ShowAddMoney(const std::string& moneyText) {
    if (Game* game = Game::Instance()) game->ShowFloatingText(moneyText);
}

void SurvivalModeGame::ShowNearby(bool nearby) {
    if (engine::GameObject* image = SearchStateImage.Get()) image->SetActive(nearby);
    // The heartbeat is muted rather than stopped, and the music drops to an eighth of its calm
    // volume.
    if (engine::AudioSource* heartbeat = HeartbeatAudio.Get()) heartbeat->mute = !nearby;
    if (engine::AudioSource* music = GameMusic.Get())
        music->volume = nearby ? kChasedMusicVolume : kCalmMusicVolume;
}

void SurvivalModeGame::ShowControls(bool show) {
    if (engine::OnScreenJoystick* joystick = MoveJoystick.Get()) {
        joystick->SetEnabled(show);
        joystick->activated = show;
    }
    if (engine::GameObject* jump = JumpButton.Get()) jump->SetActive(show);
    if (engine::GameObject* hit = HitButton.Get()) hit->SetActive(show);
}

// Caught at 65 seconds with a bonus of 2, the counters hold 3 diamonds and 1250 coins, and the
// panel reads "1:05 Left", "6 Diamonds", "2500 Coins".
void SurvivalModeGame::ShowCompletePanel() {
    if (engine::GameObject* panel = CompletePanel.Get()) panel->SetActive(true);
    const int bonus = TimePlayedModifier::ScoreBonusModifier();
    const std::string timeLeft = Timer ? Timer->TimeLeft() : std::string("0:00");
    if (engine::Text* text = CompleteText.Get())
        text->SetText(fmt::format("{} Left\n{} Diamonds\n{} Coins", timeLeft, NumDiamonds * bonus,
                                  NumCoins * bonus));
}

void SurvivalModeGame::ShowInterstitialAd() {
    // The request is not forced, so the pacing may turn it down; without an advert service nothing
    // happens.
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(false);
}

}  // namespace game
