/*
 * Runs one visit to a place. Awake registers this object as the current Game and picks the pet;
 * Start resets the score, adds up the reachable points and sets up sound, camera and tutorial.
 * Interactions and achievements are then counted in points_, whose share fills the bar, is saved
 * when it beats currentProgress_ and can unlock the next place. Pet choice and scores sit in
 * GameProcessState, outside the component, and are reached through static accessors. LoadPet has
 * to come before Start, which reads PetPlayer.
 */
#include "game/core/Game.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/math/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/Adverts.h"
#include "game/core/AchievementHandler.h"
#include "game/core/AchievementTable.h"
#include "game/core/AsciiText.h"
#include "game/core/CoinsManager.h"
#include "game/core/GameMode.h"
#include "game/core/GameProcessState.h"
#include "game/core/LeaderboardServices.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/SceneLoading.h"
#include "game/core/SetActive.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/core/TimePlayedModifier.h"
#include "game/core/Timer.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/ShippedScenes.h"
#include "game/frontend/WearItems.h"
#include "game/interactions/ItemInteract.h"
#include "platform/analytics/Analytics.h"
#include "platform/rating/RatingPrompt.h"
#include "platform/share/ShareSheet.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr std::string_view kCameraRig = "Multipurpose Camera Rig";
constexpr float kShortDrawDistance = 150;
constexpr float kLongDrawDistance = 5000;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Handlers hold the name without its prefix while the registry is asked by full id, so KnockOver10
// becomes draventa_KnockOver10.
std::string AchievementId(std::string_view achievementName) {
    return fmt::format("{}{}", AchievementTable::IdPrefix, achievementName);
}

// The title of a mission; empty (with the registry's warning) when it has none.
std::string MissionTitle(const std::string& achievementId) {
    if (LeaderboardServices* registry = LeaderboardServices::Instance())
        return registry->Title(achievementId);
    engine::Log::Warningf("achievementId {} missing from AchievementsNameMap", achievementId);
    return {};
}

// The saved best share of a scene; a stored value that is not a number would block every
// later save, so it reads as no progress.
float ReadBestShare(const std::string& sceneName) {
    const auto key = SettingsKeys::LevelProgress(sceneName);
    const float share = SettingsStore::Get(key);
    // Compared with NaN or plus infinity, the test share > currentProgress_ in UpdateLevelProgress
    // would be false for every share.
    if (std::isfinite(share)) return share;
    engine::Log::Warningf("{} holds {}, read as no progress", key.name, share);
    return 0;
}

// Gives null both when no child has the name and when that child carries no Text, so callers need
// a single check.
engine::Text* TextUnder(engine::GameObject& root, std::string_view childName) {
    engine::Transform* child = engine::GameExtensions::FindChildByName(root.transform(), childName);
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// StopTime, HideLoading and ClearAchievements are also passed to Invoke as strings, so a rename
// has to be made in both places.
void Game::Describe(engine::TypeBuilder& b) {
    b.Field("MinLevelUnlock", &Game::MinLevelUnlock)
        .Field("InitialCameraPause", &Game::InitialCameraPause)
        .Field("DefaultPetName", &Game::DefaultPetName)
        .Field("StartPos", &Game::StartPos)
        .Field("StartRot", &Game::StartRot)
        .Field("NoLightLayer", &Game::NoLightLayer)
        .Field("Pets", &Game::Pets)
        .Field("PetPlayer", &Game::PetPlayer)
        .Field("Roof", &Game::Roof)
        .Field("TutorialPanel", &Game::TutorialPanel)
        .Field("Joystick", &Game::Joystick)
        .Field("JumpButton", &Game::JumpButton)
        .Field("HitButton", &Game::HitButton)
        .Field("ActionButton", &Game::ActionButton)
        .Field("TimerLabel", &Game::TimerLabel)
        .Field("TimeTrialPanel", &Game::TimeTrialPanel)
        .Field("TimeTrialCompletePanel", &Game::TimeTrialCompletePanel)
        .Field("TimeTrialScoreText", &Game::TimeTrialScoreText)
        .Field("LevelCompleteBar", &Game::LevelCompleteBar)
        .Field("ScoreStarImage", &Game::ScoreStarImage)
        .Field("LevelUnlockedPanel", &Game::LevelUnlockedPanel)
        .Field("ScoreTextPrefab", &Game::ScoreTextPrefab)
        .Field("ScoreTextParent", &Game::ScoreTextParent)
        .Field("TotalScoreText", &Game::TotalScoreText)
        .Field("ExclamationLabel", &Game::ExclamationLabel)
        .Field("MissionItemPrefab", &Game::MissionItemPrefab)
        .Field("MissionScrollContent", &Game::MissionScrollContent)
        .Field("MissionCompletePopup", &Game::MissionCompletePopup)
        .Field("DiamondParticlePrefab", &Game::DiamondParticlePrefab)
        .Field("GlassBreakAudioClip", &Game::GlassBreakAudioClip)
        .Field("CeramicGlassClinkAudioClip", &Game::CeramicGlassClinkAudioClip)
        .Field("ThudSounds", &Game::ThudSounds)
        .Field("TinAudioClip", &Game::TinAudioClip)
        .Field("CoinCollectAudioClip", &Game::CoinCollectAudioClip)
        .Field("AndroidStoreLink", &Game::AndroidStoreLink)
        .Field("IosStoreLink", &Game::IosStoreLink)
        .Operation("ShowMissionPanel", &Game::ShowMissionPanel)
        .Operation("ResetPlayerToStartPos", &Game::ResetPlayerToStartPos)
        .Operation("LoadNextLevel", &Game::LoadNextLevel)
        .Operation("ShowLoading", &Game::ShowLoading)
        .Operation("HideLoading", &Game::HideLoading)
        .Operation("StartGameFromTutorial", &Game::StartGameFromTutorial)
        .Operation("DoInGameRating", &Game::DoInGameRating)
        .Operation("ShowHideActionButton", &Game::ShowHideActionButton)
        .Operation("StopTime", &Game::StopTime)
        .Operation("ResumeNormalTime", &Game::ResumeNormalTime)
        .Operation("PlayThudSound", &Game::PlayThudSound)
        .Operation("PlayCoinCollectSound", &Game::PlayCoinCollectSound)
        .Operation("ShowTimeTrialInfo", &Game::ShowTimeTrialInfo)
        .Operation("HideTimeTrial", &Game::HideTimeTrial)
        .Operation("StartTimeTrial", &Game::StartTimeTrial)
        .Operation("StopTimeTrial", &Game::StopTimeTrial)
        .Operation("HideTimeCompleteTrial", &Game::HideTimeCompleteTrial)
        .Operation("TweetTimeTrialScore", &Game::TweetTimeTrialScore)
        .Operation("ClearAchievements", &Game::ClearAchievements);
}

// Null until Start has looked the wallet up, and in a scene that has none, so callers test it
// before use.
CoinsManager* Game::coinsManager() const {
    return coinsManager_.Get();
}

// Null while no Game is registered; Awake sets the handle and OnDestroy clears it.
Game* Game::Instance() {
    return GameProcessState::Get().game.Get();
}

// No value means that no pet was chosen; LoadPet then fills in DefaultPetName and the Cat type.
std::optional<std::string>& Game::PetName() {
    return GameProcessState::Get().petName;
}

Game::PetType& Game::CurrentPetType() {
    return GameProcessState::Get().currentPetType;
}

std::string& Game::CurrentAccessory() {
    return GameProcessState::Get().currentAccessory;
}

int& Game::TotalScore() {
    return GameProcessState::Get().totalScore;
}

// ShowScore adds to this in trial mode and StartTimeTrial sets it to zero; Start resets TotalScore
// but leaves this one alone.
int& Game::TimeTrialScore() {
    return GameProcessState::Get().timeTrialScore;
}

bool& Game::TimeTrialMode() {
    return GameProcessState::Get().timeTrialMode;
}

void Game::Awake() {
    engine::Log::Info("Pet Name : " + PetName().value_or(""));
    GameProcessState::Get().game = this;
    engine::Log::Info("Game created");
    LoadPet();
}

void Game::OnDestroy() {
    // Another Game may have registered itself in its Awake before this one is destroyed; its
    // handle must not be cleared.
    if (Instance() == this) GameProcessState::Get().game.Reset();
}

// Activates the pet whose object name matches PetName, turns the others in Pets off, and puts the
// current accessory on its model. PetPlayer keeps its earlier value when no name matches.
void Game::LoadPet() {
    if (!PetName()) {
        PetName() = DefaultPetName;
        CurrentPetType() = PetType::Cat;
    }
    const std::string wanted = AsciiText::Lower(*PetName());
    for (const auto& pet : Pets) {
        engine::GameObject* object = pet.Get();
        if (!object) continue;
        // Both sides are lowered, so a stored "Rex" finds an object called "rex".
        const bool chosen = AsciiText::Lower(object->name) == wanted;
        object->SetActive(chosen);
        if (chosen) PetPlayer = pet;
    }
    engine::GameObject* player = PetPlayer.Get();
    if (!player) {
        engine::Log::Warningf("No pet named {} under {}", *PetName(), gameObject().name);
        return;
    }
    // This search uses the name as stored, not the lowered one. Without a model wearItems stays
    // null and nothing is put on.
    engine::Transform* model =
        engine::GameExtensions::FindChildByName(player->transform(), *PetName());
    WearItems* wearItems = model ? WearItems::SetWearItems(*model) : nullptr;
    if (!WearItems::IsNoAccessory(CurrentAccessory())) {
        engine::Log::Info("CurrentAccessory : " + CurrentAccessory());
        engine::GameObject* accessory = WearItems::LoadAccessory(scene(), CurrentAccessory());
        if (accessory && Contains(scene().name(), "Tutorial")) {
            // In tutorial scenes the accessory and its direct children move to NoLightLayer;
            // deeper descendants keep their own layer.
            accessory->layer = NoLightLayer;
            for (engine::Transform* child : accessory->transform().children())
                child->gameObject().layer = NoLightLayer;
        }
        if (accessory && wearItems) wearItems->StartMenuWearItem(accessory);
    }
    // Needed when no name matched: the loop may have switched off the pet that PetPlayer already
    // held, and this brings it back.
    player->SetActive(true);
}

// Prepares the visit in a fixed order: handlers are gathered before the maximum is added up, and
// the saved best is read before the unlock check. Survival mode skips the unlock, the tutorial,
// the level event and the opening camera shot.
void Game::Start() {
    const std::string& sceneName = scene().name();
    const bool survival = GameMode::GameType() == GameTypeMode::Survival;
    if (engine::GameObject* player = PetPlayer.Get()) {
        // With a pet present, its placement in the scene replaces any StartPos and StartRot set in
        // the data.
        StartPos = player->transform().position();
        StartRot = player->transform().eulerAngles();
    }
    // The total is held outside this component, so points from the previous place would otherwise
    // carry on here.
    TotalScore() = 0;
    if (!Contains(sceneName, "Tutorial"))
        engine::DeviceInfo::Of(context().services).shadows = false;
    // LoadLevel sets the time scale to 0 before it changes scene, and this lets time run again.
    // Scenes with Redirect in their name are left as they are.
    if (!Contains(sceneName, "Redirect")) time().SetTimeScale(1);
    SetActive(Roof, true);
    if (engine::Text* label = SceneLoading::FindLabel(scene())) {
        // The handle is kept because the label is switched off next; ShowLoading and StartLoading
        // use it later.
        loadLevelLabel_ = label;
        label->gameObject().SetActive(false);
    }
    ApplySound();
    if (engine::Text* total = TotalScoreText.Get()) total->SetText(fmt::format("{}", TotalScore()));
    for (AchievementHandler* handler : scene().FindObjectsOfType<AchievementHandler>())
        achievementHandlers_.emplace_back(handler);
    CalculateLevelPoints();
    currentProgress_ = ReadBestShare(sceneName);
    // An unlock earned in an earlier visit but lost before it reached the disk is recorded now.
    if (!survival && currentProgress_ > MinLevelUnlock) UnlockNextPlace(currentProgress_);
    // For a pet that is not a cat, scratch objects lose their tag, so searches by that tag no
    // longer find them.
    if (CurrentPetType() == PetType::NotCat)
        for (engine::GameObject* scratch : scene().FindGameObjectsWithTag("ScratchObject"))
            scratch->tag = "Untagged";
    if (!survival) TutorialCheck();
    ApplyDrawDistance();
    TargetFollowCamera(transform());
    if (!survival)
        if (platform::Analytics* analytics = context().services.Find<platform::Analytics>())
            analytics->RecordEvent("level", {{"name", sceneName}});
    Invoke("ClearAchievements", 2);
    coinsManager_ = scene().FindObjectOfType<CoinsManager>();
    if (!survival) StartRoutine(StartCamera());
    // The label is optional; a bonus of 2 reads "2x".
    if (engine::GameObject* modifier = scene().Find("ModifierLabel"))
        if (auto* text = modifier->GetComponent<engine::Text>())
            text->SetText(fmt::format("{}x", TimePlayedModifier::ScoreBonusModifier()));
}

// With sound on, the music is started. With sound off it is not started here, and the effects
// source drops to volume 0, so PlayAudioClip can go on calling it without a check of the setting.
void Game::ApplySound() {
    audioSource_ = gameObject().GetComponent<engine::AudioSource>();
    if (SettingsStore::Get(SettingsKeys::SoundOnPref)) {
        engine::GameObject* music = scene().Find("GameMusic");
        if (auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr)
            source->Play();
    } else if (engine::AudioSource* effects = audioSource_.Get()) {
        effects->volume = 0;
    }
}

// Adds the group of each item and each handler to the maximum that points_.Share() is measured
// against. It must run before the first interaction is counted, or the share would rest on an
// incomplete maximum.
void Game::CalculateLevelPoints() {
    for (ItemInteract* item : scene().FindObjectsOfType<ItemInteract>())
        points_.AddToMaximum(item->InteractionGroup);
    for (const auto& handler : achievementHandlers_)
        if (handler) points_.AddToMaximum(handler->AchievementGroup);
}

// Shows the tutorial panel once. Entering a tutorial scene also marks it as seen, without the
// panel; a Redirect scene neither shows nor marks it.
void Game::TutorialCheck() {
    const std::string& sceneName = scene().name();
    if (Contains(sceneName, "Tutorial")) {
        SettingsStore::Set(SettingsKeys::Tutorial, true);
        SettingsStore::Save();
        return;
    }
    if (SettingsStore::Get(SettingsKeys::Tutorial) || Contains(sceneName, "Redirect")) return;
    // The flag is saved before the panel opens, so leaving the game with the panel still up does
    // not bring it back next time.
    SettingsStore::Set(SettingsKeys::Tutorial, true);
    SettingsStore::Save();
    SetActive(TutorialPanel, true);
    // The controls stay hidden until StartGameFromTutorial turns them on again.
    SetControlsActive(false);
}

void Game::StartGameFromTutorial() {
    engine::Log::Info("StartGameFromTutorial");
    SetActive(TutorialPanel, false);
    SetControlsActive(true);
}

void Game::SetControlsActive(bool active) {
    SetActive(Joystick, active);
    SetActive(JumpButton, active);
    SetActive(HitButton, active);
}

// Changes only a main camera that sees farther than 150: one set to 1000 goes to 5000 with HD
// quality on and to 150 with it off, while one set to 100 keeps its value.
void Game::ApplyDrawDistance() {
    engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera || camera->farClipPlane <= kShortDrawDistance) return;
    camera->farClipPlane =
        SettingsStore::Get(SettingsKeys::HDQualityPref) ? kLongDrawDistance : kShortDrawDistance;
}

// Does nothing in a scene without the named rig or without a FollowCamera under it.
void Game::TargetFollowCamera(engine::Transform& target) {
    engine::GameObject* rig = scene().Find(kCameraRig);
    if (auto* follow = rig ? rig->GetComponentInChildren<engine::FollowCamera>() : nullptr)
        follow->SetTarget(&target);
}

// Opens the level with the camera following a temporary object at this object's position, then
// hands the camera back after InitialCameraPause seconds.
engine::Routine Game::StartCamera() {
    engine::GameObject& shot = scene().CreateGameObject("StartCameraShot");
    shot.transform().SetPosition(transform().position());
    // Half a turn about the vertical axis: a heading of 30 degrees becomes 210, so the shot faces
    // the opposite way.
    shot.transform().SetEulerAngles(transform().eulerAngles() + glm::vec3(0, 180, 0));
    TargetFollowCamera(shot.transform());
    co_await engine::WaitForSeconds(InitialCameraPause);
    TargetFollowCamera(transform());
}

void Game::ClearAchievements() {
    if (LeaderboardServices* registry = LeaderboardServices::Instance())
        registry->ClearCompletedAchivements();
}

// Adds to the total and, during a time trial, to the trial score as well: 10 points in a trial
// raise both by 10. Level progress is not touched here; the Count methods do that.
void Game::ShowScore(const std::string& itemName, int itemScore) {
    ShowFloatingText(fmt::format("+{} {}", itemScore, itemName));
    TotalScore() += itemScore;
    if (engine::Text* total = TotalScoreText.Get()) total->SetText(fmt::format("{}", TotalScore()));
    if (TimeTrialMode()) TimeTrialScore() += itemScore;
}

// Shows a line that climbs to height 600 in 2 seconds while its opacity runs from 1 to 0. Without
// a parent or a prefab it does nothing, and the score still counts.
void Game::ShowFloatingText(const std::string& text) {
    engine::Transform* parent = ScoreTextParent.Get();
    engine::GameObject* popup =
        parent && !ScoreTextPrefab.empty() ? scene().Instantiate(ScoreTextPrefab, parent) : nullptr;
    if (popup) {
        popup->transform().SetLocalPosition(glm::vec3(-400, 0, 0));
        engine::Handle<engine::Text> label = popup->GetComponentInChildren<engine::Text>(true);
        if (label) label->SetText(text);
        // The tween callbacks run later, when the popup may already be gone, so they hold handles
        // and test them instead of keeping plain pointers.
        engine::Handle<engine::GameObject> doomed = popup;
        engine::Scene* owner = &scene();
        glm::vec3 end = popup->transform().localPosition();
        end.y = 600;
        scene().tweens().MoveLocal(popup->transform(), end, 2).OnComplete([owner, doomed] {
            if (doomed) owner->Destroy(*doomed);
        });
        scene().tweens().Value(
            1, 0, 1,
            [label](float alpha) {
                // Sets the whole colour, so the text turns white whatever colour the prefab gave
                // it.
                if (label) label->color = engine::Color{1, 1, 1, alpha};
            },
            popup);
    }
}

// Passes the group and not the item, so points_ can tell interactions of one group from those of
// another.
void Game::CountItemInteraction(const ItemInteract& itemInteract) {
    points_.Count(itemInteract.InteractionGroup);
    UpdateLevelProgress();
}

// Behaviour interactions add nothing to the level's progress.
void Game::CountBehaviourInteraction(const PeopleBehavior&) {}

void Game::CountAchievementInteraction(const AchievementHandler& achievement) {
    points_.Count(achievement.AchievementGroup);
    UpdateLevelProgress();
}

// The bar shows the current share even when it is below the saved best; only a better share is
// stored.
void Game::UpdateLevelProgress() {
    const float share = points_.Share();
    if (engine::Image* bar = LevelCompleteBar.Get()) bar->SetFillAmount(share);
    engine::Log::Infof("LevelCompleteBar.value {}", share);
    if (engine::GameObject* star = ScoreStarImage.Get()) star->SendMessage("DoBounce");
    // With a best of 0.4, a share of 0.3 is shown but not saved, while 0.5 is saved and becomes
    // the new best.
    if (share > currentProgress_) {
        const auto key = SettingsKeys::LevelProgress(scene().name());
        engine::Log::Infof("Saving progress {} : {}", key.name, share);
        // Flushed with the other paced writes; the unlock it may earn flushes at once.
        SettingsStore::Set(key, share);
        currentProgress_ = share;
    }
    CheckLevelUnlock(share);
}

// Opens the unlock panel at most once for this Game, and not at all in survival mode. If storing
// the unlock fails, levelUnlockShown_ stays false and the next counted interaction tries again.
void Game::CheckLevelUnlock(float share) {
    if (GameMode::GameType() == GameTypeMode::Survival || levelUnlockShown_) return;
    if (!UnlockNextPlace(share)) return;
    SetActive(LevelUnlockedPanel, true);
    levelUnlockShown_ = true;
    // Time runs on for a quarter of a second after the panel appears and then stops;
    // ResumeNormalTime starts it again.
    Invoke("StopTime", 0.25f);
}

// Returns true only when this call stored a new unlock. Start ignores the result, so an unlock
// made good there brings up no panel.
bool Game::UnlockNextPlace(float share) {
    const std::string_view next = LevelCatalogue::NextPlaceToUnlock(scene().name());
    // The threshold itself is not enough: with MinLevelUnlock at 0.5, a share of 0.5 unlocks
    // nothing and 0.51 does. An empty name means there is no next place to unlock.
    if (share <= MinLevelUnlock || next.empty()) return false;
    const std::string id = LevelCatalogue::PlaceItemId(next);
    if (ItemUnlocks::CheckUnlocked(id)) return false;
    // The unlock is stored and flushed before the panel says so.
    return ItemUnlocks::SaveUnlocked(id, true);
}

// Compares names without the id prefix, as ShowMissionCompletePopup stores them.
bool Game::HasCompletedMission(std::string_view achievementName) const {
    return std::find(completedMissionNames_.begin(), completedMissionNames_.end(),
                     achievementName) != completedMissionNames_.end();
}

// Announces a mission once per Game object; a repeated name returns before the popup is touched.
void Game::ShowMissionCompletePopup(const std::string& achievementName) {
    if (HasCompletedMission(achievementName)) return;
    engine::Log::Info("ShowMissionCompletePopup " + achievementName);
    const std::string title = MissionTitle(AchievementId(achievementName));
    if (engine::GameObject* popup = MissionCompletePopup.Get()) {
        popup->SetActive(true);
        if (engine::Text* text = TextUnder(*popup, "MissionNameText")) text->SetText(title);
    }
    // Recorded even when the scene has no popup, because HasCompletedMission also decides whether
    // AchievementHandler gives a diamond.
    completedMissionNames_.push_back(achievementName);
}

// Rebuilds the list from nothing each time it opens, with one row per distinct achievement id.
void Game::ShowMissionPanel() {
    engine::Transform* content = MissionScrollContent.Get();
    if (!content) return;
    for (engine::Transform* row : content->children()) scene().Destroy(row->gameObject());
    LeaderboardServices* registry = LeaderboardServices::Instance();
    std::vector<std::string> listed;
    for (const auto& handler : achievementHandlers_) {
        if (!handler) continue;
        const std::string id = AchievementId(handler->AchivementName);
        // Several handlers can carry the same achievement; only the first of them gets a row.
        if (std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
        listed.push_back(id);
        const std::string title = MissionTitle(id);
        engine::GameObject* row = scene().Instantiate(MissionItemPrefab, content);
        if (!row) continue;
        if (engine::Text* text = TextUnder(*row, "Title")) text->SetText(title);
        engine::Transform* tick =
            engine::GameExtensions::FindChildByName(row->transform(), "TickImage");
        // The tick follows the registry's record and not completedMissionNames_, which starts
        // empty with each Game.
        if (tick && registry && registry->IsCompleted(id))
            if (auto* image = tick->gameObject().GetComponent<engine::Image>())
                image->SetEnabled(true);
    }
}

void Game::ResetPlayerToStartPos() {
    engine::Log::Info("ResetPlayerToStartPos");
    transform().SetPosition(StartPos);
    transform().SetEulerAngles(StartRot);
}

// Stops time first, then offers the advert and starts loading; the next scene's Start sets the
// time scale back to 1.
void Game::LoadLevel(const std::string& levelName, bool showAd) {
    time().SetTimeScale(0);
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(showAd);
    StartLoading(levelName);
}

void Game::LoadNextLevel() {
    // Places that are not in the game yet are passed over, so the button never leads nowhere.
    std::string_view next = LevelCatalogue::NextScene(scene().name());
    // If the next scene is B and it is not shipped, the search goes on from B to C, and so on
    // until a scene exists or the catalogue gives an empty name.
    while (!next.empty() && !ShippedScenes::Exists(context(), next))
        next = LevelCatalogue::NextScene(next);
    if (next.empty()) {
        engine::Log::Warningf("LoadNextLevel: no shipped scene after {}", scene().name());
        return;
    }
    // Reached only with a scene to go to, so a press that leads nowhere shows no advert.
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(true);
    SetActive(LevelUnlockedPanel, false);
    StartLoading(std::string(next));
}

void Game::StartLoading(const std::string& sceneName) {
    StartRoutine(SceneLoading::LoadWithLabel(context().scenes, sceneName, loadLevelLabel_));
}

// Shows the given text and has HideLoading called after 2 seconds, whether or not the scene has a
// label.
void Game::ShowLoading(std::string text) {
    if (engine::Text* label = loadLevelLabel_.Get()) {
        label->gameObject().SetActive(true);
        label->SetText(std::move(text));
    }
    Invoke("HideLoading", 2);
}

void Game::HideLoading() {
    if (engine::Text* label = loadLevelLabel_.Get()) label->gameObject().SetActive(false);
}

void Game::DoInGameRating() {
    const platform::RatingPrompt* prompt = context().services.Find<platform::RatingPrompt>();
    const std::string url = prompt ? prompt->RateUrl() : std::string();
    engine::Log::Info("Rating url : " + url);
    // Without a rating address the method stops here, so RatedVersion is not stored.
    if (url.empty()) return;
    if (platform::ShareSheet* links = context().services.Find<platform::ShareSheet>())
        links->OpenUrl(url);
    SettingsStore::Set(SettingsKeys::RatedVersion, 1);
    SettingsStore::Save();
}

void Game::ShowHideActionButton(bool show) {
    SetActive(ActionButton, show);
}

void Game::StopTime() {
    time().SetTimeScale(0);
}

void Game::ResumeNormalTime() {
    time().SetTimeScale(1);
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(true);
}

void Game::PlayThudSound() {
    // An empty list has no valid index to pick, so it is left before the random draw.
    if (ThudSounds.empty()) return;
    PlayAudioClip(ThudSounds[static_cast<size_t>(
        context().random.Range(0, static_cast<int>(ThudSounds.size())))]);
}

void Game::PlayCoinCollectSound() {
    PlayAudioClip(CoinCollectAudioClip);
}

// Plays nothing for an empty clip name or when this object has no AudioSource, so the sound fields
// may be left unset.
void Game::PlayAudioClip(const std::string& clip) {
    engine::AudioSource* source = audioSource_.Get();
    if (source && !clip.empty()) source->PlayOneShot(clip);
}

void Game::ShowTimeTrialInfo() {
    SetActive(TimeTrialPanel, true);
}

void Game::HideTimeTrial() {
    SetActive(TimeTrialPanel, false);
}

// Swaps the info panel for the timer label, starts the timer under it and clears the trial score.
// TotalScore keeps its value, since a trial runs inside the normal visit.
void Game::StartTimeTrial() {
    SetActive(TimeTrialPanel, false);
    SetActive(TimerLabel, true);
    if (engine::GameObject* label = TimerLabel.Get())
        if (Timer* timer = label->GetComponentInChildren<Timer>(true)) timer->StartTimer();
    TimeTrialMode() = true;
    TimeTrialScore() = 0;
}

void Game::StopTimeTrial() {
    engine::Log::Info("StopTimeTrial");
    // Trial mode ends first, so later points no longer change the trial score, which keeps its
    // value for the panel and for sharing.
    TimeTrialMode() = false;
    if (LeaderboardServices* registry = LeaderboardServices::Instance())
        registry->SaveScore(scene().name(), true);
    SetActive(TimeTrialCompletePanel, true);
    if (engine::Text* text = TimeTrialScoreText.Get())
        text->SetText(fmt::format("{}", TimeTrialScore()));
    SetActive(TimerLabel, false);
}

void Game::HideTimeCompleteTrial() {
    SetActive(TimeTrialCompletePanel, false);
}

// Offers the last trial score with both store links through the share sheet, and does nothing
// where that service is not present.
void Game::TweetTimeTrialScore() {
    platform::ShareSheet* share = context().services.Find<platform::ShareSheet>();
    if (!share) return;
    share->Share("Come Play!",
                 fmt::format("I just scored {} on Draventa. It's super fun! #draventa android: {} "
                             "iPhone/iPad {}",
                             TimeTrialScore(), AndroidStoreLink, IosStoreLink));
}

}  // namespace game
