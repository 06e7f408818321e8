#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/core/LevelPoints.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

class AchievementHandler;
class CoinsManager;
class ItemInteract;
class PeopleBehavior;

/// The level play controller of a place, on the pet's root "CharController": it shows and
/// dresses the chosen pet, keeps the score, the progress bar and its saved best share, unlocks
/// the next place, and runs the time trial, the missions list, the first-visit tutorial panel,
/// the opening camera shot and the loading of other scenes.
class Game : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Game";

    /// Whether the chosen pet is a cat (only cats scratch).
    enum class PetType { Cat = 0, NotCat = 1 };

    /// The controller of the scene now loaded, or nullptr.
    static Game* Instance();
    /// The chosen pet; none means the controller's default pet.
    static std::optional<std::string>& PetName();
    /// The kind of the chosen pet.
    static PetType& CurrentPetType();
    /// The chosen accessory's resource name, or "none".
    static std::string& CurrentAccessory();
    /// Points scored since this place started.
    static int& TotalScore();
    /// Points scored since the time trial started.
    static int& TimeTrialScore();
    /// Whether a time trial is running.
    static bool& TimeTrialMode();

    /// Share of the place's points above which the next place unlocks.
    float MinLevelUnlock = 0.5f;
    /// Seconds the opening camera shot looks at the pet from the front.
    float InitialCameraPause = 2;
    /// The pet shown when none was chosen.
    std::string DefaultPetName = "Sammy";
    /// Where the pet started (taken at start).
    glm::vec3 StartPos{0};
    /// How the pet was turned at start, as Euler degrees (taken at start).
    glm::vec3 StartRot{0};
    /// Layer that the accessory gets in the tutorial scene, which lights it apart.
    int NoLightLayer = 8;

    /// The pet objects under the root, each named after its pet.
    std::vector<engine::Handle<engine::GameObject>> Pets;
    /// The active pet (set by pet loading).
    engine::Handle<engine::GameObject> PetPlayer;
    /// Shown when the place starts.
    engine::Handle<engine::GameObject> Roof;
    /// The first-visit tutorial panel.
    engine::Handle<engine::GameObject> TutorialPanel;
    /// The on-screen joystick.
    engine::Handle<engine::GameObject> Joystick;
    /// The jump button.
    engine::Handle<engine::GameObject> JumpButton;
    /// The hit button.
    engine::Handle<engine::GameObject> HitButton;
    /// The action button.
    engine::Handle<engine::GameObject> ActionButton;
    /// Holds the time-trial Timer in its children.
    engine::Handle<engine::GameObject> TimerLabel;
    /// The time-trial offer.
    engine::Handle<engine::GameObject> TimeTrialPanel;
    /// Shown when the time trial ends.
    engine::Handle<engine::GameObject> TimeTrialCompletePanel;
    /// The time-trial score on the complete panel.
    engine::Handle<engine::Text> TimeTrialScoreText;
    /// The progress bar.
    engine::Handle<engine::Image> LevelCompleteBar;
    /// Pulses (its "DoBounce") whenever the progress moves.
    engine::Handle<engine::GameObject> ScoreStarImage;
    /// Shown when the next place unlocks.
    engine::Handle<engine::GameObject> LevelUnlockedPanel;
    /// Prefab of the score popup (a text label in its children).
    std::string ScoreTextPrefab;
    /// Where score popups go.
    engine::Handle<engine::Transform> ScoreTextParent;
    /// Shows the total score.
    engine::Handle<engine::Text> TotalScoreText;
    /// The exclamation label over startled people.
    engine::Handle<engine::GameObject> ExclamationLabel;
    /// Prefab of one row of the missions list.
    std::string MissionItemPrefab;
    /// The missions list's rows go here.
    engine::Handle<engine::Transform> MissionScrollContent;
    /// Shown when a mission is completed.
    engine::Handle<engine::GameObject> MissionCompletePopup;
    /// Prefab of the effect where a diamond is given.
    std::string DiamondParticlePrefab;
    /// Sound of breaking glass.
    std::string GlassBreakAudioClip;
    /// Sound of clinking glass or ceramic.
    std::string CeramicGlassClinkAudioClip;
    /// Sounds of bumps, one picked at random.
    std::vector<std::string> ThudSounds;
    /// Sound of a tin.
    std::string TinAudioClip;
    /// Sound of a collected coin.
    std::string CoinCollectAudioClip;
    /// Store page on Android, in the share text.
    std::string AndroidStoreLink = "https://play.google.com/store/apps/details?id=com.draventa";
    /// Store page on iOS, in the share text.
    std::string IosStoreLink = "https://apps.apple.com/app/draventa";

    /// Becomes the instance, shows the chosen pet and dresses it.
    void Awake() override;
    /// Starts the visit of the place.
    void Start() override;
    /// Lets go of the instance.
    void OnDestroy() override;

    /// Shows the popup "+{score} {name}" and adds to the total.
    void ShowScore(const std::string& itemName, int itemScore);
    /// Floats a text up from the score popups' place and fades it out.
    void ShowFloatingText(const std::string& text);
    /// Progress points for a scored interaction.
    void CountItemInteraction(const ItemInteract& itemInteract);
    /// Hears that a person was disturbed; the progress bar does not count people.
    void CountBehaviourInteraction(const PeopleBehavior& person);
    /// Progress points for a fired mission.
    void CountAchievementInteraction(const AchievementHandler& achievement);
    /// Shows the mission-complete popup, once per mission and visit.
    void ShowMissionCompletePopup(const std::string& achievementName);
    /// Whether the mission's popup was shown in this visit.
    bool HasCompletedMission(std::string_view achievementName) const;
    /// The missions whose popup was shown in this visit.
    const std::vector<std::string>& CompletedMissionNames() const { return completedMissionNames_; }
    /// Fills the missions list.
    void ShowMissionPanel();
    /// Puts the pet back where it started.
    void ResetPlayerToStartPos();
    /// Stops time and loads a scene, after asking for an advert.
    void LoadLevel(const std::string& levelName, bool showAd);
    /// Loads the scene after this one.
    void LoadNextLevel();
    /// Shows a text on the loading label for a while.
    void ShowLoading(std::string text);
    /// Hides the loading label.
    void HideLoading();
    /// Closes the tutorial panel and gives back the controls.
    void StartGameFromTutorial();
    /// Opens the store's rating page.
    void DoInGameRating();
    /// Shows or hides the action button.
    void ShowHideActionButton(bool show);
    /// Stops time.
    void StopTime();
    /// Time runs again (after an advert).
    void ResumeNormalTime();
    /// Plays one of the bump sounds.
    void PlayThudSound();
    /// Plays the coin sound.
    void PlayCoinCollectSound();
    /// Plays a sound on the controller's audio source.
    void PlayAudioClip(const std::string& clip);
    /// Shows the time-trial offer.
    void ShowTimeTrialInfo();
    /// Hides the time-trial offer.
    void HideTimeTrial();
    /// Starts the time trial.
    void StartTimeTrial();
    /// Ends the time trial and shows its score.
    void StopTimeTrial();
    /// Hides the time-trial score.
    void HideTimeCompleteTrial();
    /// Shares the time-trial score.
    void TweetTimeTrialScore();
    /// Empties the registry's completed list, so it holds this visit's achievements.
    void ClearAchievements();

    /// The scene's wallet (found when the place starts), or nullptr.
    CoinsManager* coinsManager() const;
    /// The progress points of this visit.
    const LevelPoints& points() const { return points_; }
    /// The best saved share of this scene.
    float currentProgress() const { return currentProgress_; }
    /// Whether the unlock panel was shown in this visit.
    bool LevelUnlockShown() const { return levelUnlockShown_; }

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void LoadPet();
    void ApplySound();
    void CalculateLevelPoints();
    void UpdateLevelProgress();
    void CheckLevelUnlock(float share);
    bool UnlockNextPlace(float share);
    void TutorialCheck();
    void ApplyDrawDistance();
    void TargetFollowCamera(engine::Transform& target);
    void StartLoading(const std::string& sceneName);
    void SetControlsActive(bool active);
    engine::Routine StartCamera();

    LevelPoints points_;
    float currentProgress_ = 0;
    bool levelUnlockShown_ = false;
    std::vector<std::string> completedMissionNames_;
    std::vector<engine::Handle<AchievementHandler>> achievementHandlers_;
    engine::Handle<CoinsManager> coinsManager_;
    engine::Handle<engine::Text> loadLevelLabel_;
    engine::Handle<engine::AudioSource> audioSource_;
};

}  // namespace game
