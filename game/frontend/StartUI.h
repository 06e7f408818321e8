#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/frontend/PetCatalogue.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class WearItems;

/// The start menu's controller ("DavIruStart"): the pet and accessory carousels with their
/// prices and buying, the coin shop, the mode choice, the map, the multiplayer start panel,
/// the photo and achievements panels, and every way out of the menu, which hands the choice
/// over (MenuHandover, Game, GameMode) before loading the next scene.
class StartUI : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StartUI";

    /// The menu now loaded, or nullptr.
    static StartUI* Instance();

    // Catalogue.
    /// The pets with their prices and statistics, in carousel order.
    std::vector<PetInfo> PetIAPInfo;
    /// The accessories with their prices, in carousel order (one named "none").
    std::vector<AccessoryInfo> AccessoryIAPInfo;
    /// Local position of the shown pet.
    float petX = 0;
    /// Local position of the shown pet.
    float petY = 0.7f;
    /// Local position of the shown pet.
    float petZ = -8.806f;
    /// Title format of the pet carousel: {0} the word "Choose", {1} the pet's display name.
    std::string PetNameTitle = "{0}";

    // Selectors and prices.
    /// The pet selector.
    engine::Handle<engine::GameObject> PetChoosePanel;
    /// The accessory selector.
    engine::Handle<engine::GameObject> AccChoosePanel;
    /// The pet tab button.
    engine::Handle<engine::GameObject> ChoosePetButton;
    /// The accessory tab button.
    engine::Handle<engine::GameObject> ChooseAccsButton;
    /// Outline of the pet tab while it is chosen.
    engine::Handle<engine::Image> ChoosePetButtonOutline;
    /// Outline of the accessory tab while it is chosen.
    engine::Handle<engine::Image> ChooseAccButtonOutline;
    /// Title of the pet tab.
    engine::Handle<engine::Text> ChoosePetTitleText;
    /// Title of the accessory tab.
    engine::Handle<engine::Text> ChooseAccsTitleText;
    /// Bounce of the pet arrow (answers "PressButtonDelayed").
    engine::Handle<engine::GameObject> PetNextButtonBounce;
    /// Bounce of the accessory arrow (answers "PressButtonDelayed").
    engine::Handle<engine::GameObject> AccsNextButtonBounce;
    /// The shown pet's name.
    engine::Handle<engine::Text> PetNameText;
    /// "(n/count)" of the pet carousel.
    engine::Handle<engine::Text> PetCountTitle;
    /// The shown accessory's name.
    engine::Handle<engine::Text> AccNameText;
    /// The coin total.
    engine::Handle<engine::Text> CoinsText;
    /// The diamond total.
    engine::Handle<engine::Text> DiamondsText;
    /// Hit statistics bar.
    engine::Handle<engine::Image> HitProgressRadial;
    /// Jump statistics bar.
    engine::Handle<engine::Image> JumpProgressRadial;
    /// Run statistics bar.
    engine::Handle<engine::Image> RunProgressRadial;
    /// The price panel of a locked item.
    engine::Handle<engine::GameObject> IAPPUnlockPanel;
    /// Coin picture of the price panel.
    engine::Handle<engine::GameObject> PriceCoinsImage;
    /// Diamond picture of the price panel.
    engine::Handle<engine::GameObject> PriceDiamondsImage;
    /// The price.
    engine::Handle<engine::Text> PriceText;
    /// The buy panel over a selector.
    engine::Handle<engine::GameObject> BuyPanel;
    /// Title of the buy panel.
    engine::Handle<engine::Text> BuyPanelTitleText;
    /// Buy button that goes on to the other selector.
    engine::Handle<engine::GameObject> BuyButtonPetsAccs;
    /// Buy button that goes on to the mode choice.
    engine::Handle<engine::GameObject> BuyButtonPlaces;
    /// The coin shop.
    engine::Handle<engine::GameObject> ShopCanvas;
    /// The coin counters (optional).
    engine::Handle<engine::GameObject> CoinsCanvas;
    /// The daily reward button (optional).
    engine::Handle<engine::GameObject> DailyRewardIcon;

    // Modes and the map.
    /// The mode choice.
    engine::Handle<engine::GameObject> SingleMultiPanel;
    /// The play-time button (offered for cats only).
    engine::Handle<engine::GameObject> PlayTimeModeButton;
    /// The map panel.
    engine::Handle<engine::GameObject> PlaceChoosePanel;
    /// The map with the place signs.
    engine::Handle<engine::GameObject> MapItems;
    /// Map title of single player.
    engine::Handle<engine::GameObject> PlacesPanelSinglePlayer;
    /// Map title of multiplayer.
    engine::Handle<engine::GameObject> PlacesPanelMultiplayerPlayer;
    /// The multiplayer start panel.
    engine::Handle<engine::GameObject> MultiplayerStartPanel;
    /// The player's name.
    engine::Handle<engine::InputField> MultiplayerNameInput;
    /// Name of a private room to join.
    engine::Handle<engine::InputField> JoinCustomRoomName;
    /// Name of a private room to create.
    engine::Handle<engine::InputField> CreateCustomRoomName;
    /// The running score table switch.
    engine::Handle<engine::Toggle> MultiplayerScoreboardToggle;
    /// The loading label.
    engine::Handle<engine::Text> LoadLevelText;
    /// Hidden when a place loads.
    engine::Handle<engine::GameObject> DownloadSceneCanvas;
    /// Shown with a text when a chosen place is not in the game yet.
    engine::Handle<engine::Text> ComingSoonLabel;

    // Other panels.
    /// Short animated message (animator trigger "trigger_popup").
    engine::Handle<engine::GameObject> PopupMessage;
    /// Text of the message.
    engine::Handle<engine::Text> PopupMessageText;
    /// The photo panel; the photo is the screen inside its rectangle.
    engine::Handle<engine::GameObject> PhotoPanel;
    /// Share button of the photo panel.
    engine::Handle<engine::GameObject> FacebookPhotoButton;
    /// Shown once a photo is written.
    engine::Handle<engine::GameObject> PhotoSavedLabel;
    /// The pet's name on the photo panel.
    engine::Handle<engine::Text> PetNameTitleText;
    /// The achievements panel.
    engine::Handle<engine::GameObject> AchievementsPanel;
    /// Prefab of one achievement row (descendants "Title" and "TickImage").
    std::string AchievementItemPrefab;
    /// Where the achievement rows go.
    engine::Handle<engine::Transform> AchievementsScrollContent;
    /// Cross-promotion canvas (optional).
    engine::Handle<engine::GameObject> CrossPromoAdCanvas;
    /// Label of the high-quality button.
    engine::Handle<engine::Text> HDQualityText;
    /// Label of the standard-quality button.
    engine::Handle<engine::Text> SDQualityText;
    /// Click sound player (answers "PlayButtonClick").
    engine::Handle<engine::GameObject> ClickSound;

    // Menu state.
    /// Index of the shown pet.
    int currentPetIndex = 0;
    /// Index of the shown accessory.
    int currentAccIndex = 0;
    /// "pet_" or "accs_" and the shown item's name in lower case.
    std::string currentItemId;
    /// Object name of the shown item.
    std::string currentItemName;
    /// Scene chosen on the map.
    std::string MultiplayerLevelLoadName;
    /// Whether an advert comes before the tutorial (remote switch).
    bool ShowPreTutorialAd = false;
    /// File name of the last photo.
    std::string photoFilename;

    /// Becomes the instance.
    void Awake() override;
    /// Sets the menu up: free items, last choice, name, gift, counters.
    void Start() override;
    /// Lets go of the instance.
    void OnDestroy() override;

    /// Shows or hides the shown pet and accessory.
    void ShowHideGameItems(bool show);
    /// Writes the stored totals into the counters.
    void UpdateCoinsUI();

    /// Shows the pet selector.
    void ShowPetPanel();
    /// Shows the accessory selector.
    void ShowAccessoriesPanel();
    /// The accessory tab.
    void SwitchToAccessoryPanel();
    /// The pet tab.
    void SwitchToPetPanel();
    /// Next pet.
    void PetSelectNext();
    /// Previous pet.
    void PetSelectPrev();
    /// Next accessory.
    void AccSelectNext();
    /// Previous accessory.
    void AccSelectPrev();
    /// Buys the shown item and goes on to the other selector (true) or the mode choice.
    void TryToBuy(bool ShowAccsPets);
    /// Buys the shown pet.
    void BuyPet(bool moveToAccsPanel);
    /// Buys the shown accessory.
    void BuyAccessory(bool moveToPetPanel);
    /// Opens the coin shop.
    void ShowShopPanel();
    /// Closes the coin shop.
    void HideShopPanel();
    /// Coins for a rewarded advert.
    void ShowRewardedVideo();
    /// Coins for rating the game.
    void ShowRateRewarded();

    /// The play button: to the mode choice, or the buy panel for a locked item.
    void SwitchToPlacesPanel();
    /// Shows the mode choice.
    void ShowSingleMultiPanel();
    /// Closes the buy panel and shows the pet again.
    void CloseBuyPanel();
    /// Shows the map for single player (true) or multiplayer.
    void ShowPlacePanel(bool singlePlayer);
    /// Starts a survival round in the house.
    void StartSurvival();
    /// Starts the play-time mini-game.
    void ShowPlayTimeLevel();
    /// Starts the tutorial.
    void LoadTutorialLevel();
    /// The beach, or the tutorial before it was ever finished.
    void QuickGameStart();
    /// Records the scoreboard switch and loads a scene.
    void LoadLevelFromMap(std::string levelLoadName);
    /// Clears the menu and loads a scene.
    void LoadLevelClearUI(std::string levelLoadName);
    /// Records the choice and loads a scene.
    void LoadLevel(std::string sceneName);

    /// The name input: stores the multiplayer name.
    void SetMultiplayerName(std::string name);
    /// Starts the place chosen on the map.
    void StartMultiplayerGame();
    /// Joins the private room named in its input.
    void JoinCustomMultiplayerGame();
    /// Creates the private room named in its input (more than 3 characters).
    void CreateCustomMultiplayerRoom();
    /// Chooses the place to start.
    void MultiplayerLevelName(std::string name);

    /// The jumping mini-game.
    void LoadHoplith();
    /// The swinging mini-game.
    void LoadRopalo();
    /// The sibling talking-pet app's store page.
    void LoadTalkingDogApp();
    /// The chat scene.
    void LoadChatScene();
    /// The Halloween scene.
    void StartHalloweenLevel();
    /// The Easter scene.
    void StartEasterLevel();
    /// The loading scene (back to a fresh menu).
    void LoadLoadingScene();
    /// The multiplayer edition's store page.
    void ShowMultiplayerLink();
    /// The cross-promoted app's store page.
    void LoadCrossPromoAd();
    /// The share sheet.
    void ShowShare();

    /// Opens the photo panel.
    void ShowPhotoPanel();
    /// Takes the photo at the end of the frame.
    void TakePhoto();
    /// Closes the photo panel.
    void ClosePhoto();
    /// Opens the achievements panel with every mission and its completion.
    void ShowAchievements();
    /// Closes the achievements panel.
    void CloseAchievements();
    /// Chooses high quality.
    void SetHDQuality();
    /// Chooses standard quality.
    void SetSDQuality();
    /// Shows a short message.
    void ShowPopupMessage(std::string messageText);
    /// Plays the click sound.
    void PlayButtonClick();

    /// The shown pet model, or nullptr.
    engine::GameObject* ShownPet() const;
    /// The shown accessory model, or nullptr.
    engine::GameObject* ShownAccessory() const;
    /// Forgets the instance.
    /// Whether a scene is in the game; when not, the menu says the place is coming soon.
    bool Shipped(const std::string& sceneName);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    bool ShowingPet() const;
    bool ShownPetIsCat() const;
    void ShowItem(const std::string& prefix, const engine::GameObject& item);
    void SaveFreePets();
    void FindLastSelectedContent();
    void LoadMultiplayerName();
    void GiveFirstStartGift();
    void ColourQualityButtons();
    void SetMarketUrls();
    void ShowHideCrossPromo();
    void UpdatePetStats();
    void SetPetStats();
    void CheckShowIAP();
    void UpdatePetCountLabel();
    void SetWearItems();
    void ShowAccessory();
    void AfterPetChanged();
    void AfterAccessoryChanged();
    void SwitchPetAccessoriesSelector();
    void ShowBuyPanel(const std::string& itemName);
    bool Pay(Price price);
    void SetupPet(bool recordAccessory, bool recordPetType);
    void RecordEvent(const std::string& key, const std::string& value);
    void ShowInterstitial(bool force);
    void PressBounces();
    void DirectLoad(const std::string& sceneName);
    void StartAsyncLoad(const std::string& sceneName, bool miniGame);
    void OpenUrl(const std::string& url);
    engine::Routine LoadGameLevelAsync(std::string sceneName);
    engine::Routine CapturePhoto();

    engine::Handle<WearItems> wearItems_;
};

}  // namespace game
