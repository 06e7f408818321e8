#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class AudioSource;
class OnScreenJoystick;
class Text;
}  // namespace engine

namespace game {

class SurvivalModeTimer;

/// The survival round in the house: it waits for the start button, runs the clock and the
/// searchers, pays the rewards the clock asks for, switches the chase cues and shows the
/// end-of-round panel when the pet is caught or the time runs out. It removes its own object in
/// any other mode.
class SurvivalModeGame : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SurvivalModeGame";

    /// How the round stands.
    enum class Outcome { Waiting, Running, Caught, Survived };

    /// The round controller of the scene now loaded, or nullptr.
    static SurvivalModeGame* Instance();

    /// The round's clock.
    engine::Handle<SurvivalModeTimer> Timer;
    /// Warning image, shown while a searcher chases the pet.
    engine::Handle<engine::GameObject> SearchStateImage;
    /// Heartbeat, audible only while chased.
    engine::Handle<engine::AudioSource> HeartbeatAudio;
    /// Background music, turned down while chased.
    engine::Handle<engine::AudioSource> GameMusic;
    /// The pet's joystick.
    engine::Handle<engine::OnScreenJoystick> MoveJoystick;
    /// The pet's jump button.
    engine::Handle<engine::GameObject> JumpButton;
    /// The pet's hit button.
    engine::Handle<engine::GameObject> HitButton;
    /// The panel with the start button, shown until the round starts.
    engine::Handle<engine::GameObject> StartPanel;
    /// The end-of-round panel.
    engine::Handle<engine::GameObject> CompletePanel;
    /// The panel's text.
    engine::Handle<engine::Text> CompleteText;
    /// Coins earned this round, before the bonus multiplier.
    int NumCoins = 0;
    /// Diamonds earned this round, before the bonus multiplier.
    int NumDiamonds = 0;

    /// Becomes the instance.
    void Awake() override;
    /// Leaves in other modes; otherwise records the round and waits for the start button.
    void Start() override;
    /// Lets go of the instance.
    void OnDestroy() override;

    /// Starts the clock and the searchers and gives the controls back.
    void StartGame();
    /// Ends the round as caught.
    void PetCaught();
    /// Ends the round as survived.
    void EndGameByTimeout();
    /// Plays the round again, still in survival mode.
    void ReloadGame();
    /// Gives the rewards due when this many seconds are left.
    void CheckReward(int secondsLeft);
    /// Shows a floating reward text.
    void ShowAddMoney(const std::string& moneyText);
    /// Shows or hides the cues of being chased.
    void ShowNearby(bool nearby);
    /// How the round stands.
    Outcome outcome() const { return outcome_; }

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void PauseGame();
    void ShowInterstitialAd();
    void ShowControls(bool show);
    void ShowCompletePanel();
    void EndRound(Outcome outcome);

    Outcome outcome_ = Outcome::Waiting;
};

}  // namespace game
