#include "game/frontend/StartUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/ads/Adverts.h"
#include "game/core/AchievementTable.h"
#include "game/core/AsciiText.h"
#include "game/core/Game.h"
#include "game/core/GameMode.h"
#include "game/core/GameProcessState.h"
#include "game/core/SetActive.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/CarouselSlide.h"
#include "game/frontend/ItemPurchase.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/MenuHandover.h"
#include "game/frontend/PanelPhoto.h"
#include "game/frontend/PlaceSigns.h"
#include "game/frontend/ShareUtil.h"
#include "game/frontend/ShippedScenes.h"
#include "game/frontend/Shop.h"
#include "game/frontend/WearItems.h"
#include "game/services/PersistentDataFolder.h"
#include "platform/analytics/Analytics.h"
#include "platform/rating/RatingPrompt.h"
#include "platform/remote/RemoteSettings.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view kCatsParent = "Cats";
constexpr std::string_view kChooseTitle = "Choose";
constexpr std::string_view kAppVersion = "1.0";
constexpr engine::Color kChosenQuality{1, 1, 1, 1};
constexpr engine::Color kOtherQuality{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kChosenTab{0, 166 / 255.0f, 8 / 255.0f, 1};
constexpr engine::Color kOtherTab{166 / 255.0f, 83 / 255.0f, 0, 1};

template <class C>
void SetActive(const engine::Handle<C>& component, bool active) {
    if (C* c = component.Get()) c->gameObject().SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

// Formats a title from scene data; a malformed format shows the plain name instead of failing.
std::string FormatTitle(const std::string& format, std::string_view choose,
                        const std::string& name) {
    try {
        return fmt::format(fmt::runtime(format), choose, name);
    } catch (const fmt::format_error&) {
        engine::Log::Warningf("Title format '{}' is malformed", format);
        return name;
    }
}

template <class Info, class Member>
std::vector<engine::GameObject*> Models(const std::vector<Info>& infos, Member member) {
    std::vector<engine::GameObject*> models;
    for (const Info& info : infos) models.push_back((info.*member).Get());
    return models;
}

std::string TextOf(const engine::Handle<engine::InputField>& input) {
    engine::InputField* field = input.Get();
    return field ? field->text : std::string();
}

}  // namespace
StartUI* StartUI::Instance() {
    return GameProcessState::Get().startUi.Get();
}

void StartUI::Describe(engine::TypeBuilder& b) {
    b.Field("PetIAPInfo", &StartUI::PetIAPInfo)
        .Field("AccessoryIAPInfo", &StartUI::AccessoryIAPInfo)
        .Field("petX", &StartUI::petX)
        .Field("petY", &StartUI::petY)
        .Field("petZ", &StartUI::petZ)
        .Field("PetNameTitle", &StartUI::PetNameTitle)
        .Field("PetChoosePanel", &StartUI::PetChoosePanel)
        .Field("AccChoosePanel", &StartUI::AccChoosePanel)
        .Field("ChoosePetButton", &StartUI::ChoosePetButton)
        .Field("ChooseAccsButton", &StartUI::ChooseAccsButton)
        .Field("ChoosePetButtonOutline", &StartUI::ChoosePetButtonOutline)
        .Field("ChooseAccButtonOutline", &StartUI::ChooseAccButtonOutline)
        .Field("ChoosePetTitleText", &StartUI::ChoosePetTitleText)
        .Field("ChooseAccsTitleText", &StartUI::ChooseAccsTitleText)
        .Field("PetNextButtonBounce", &StartUI::PetNextButtonBounce)
        .Field("AccsNextButtonBounce", &StartUI::AccsNextButtonBounce)
        .Field("PetNameText", &StartUI::PetNameText)
        .Field("PetCountTitle", &StartUI::PetCountTitle)
        .Field("AccNameText", &StartUI::AccNameText)
        .Field("CoinsText", &StartUI::CoinsText)
        .Field("DiamondsText", &StartUI::DiamondsText)
        .Field("HitProgressRadial", &StartUI::HitProgressRadial)
        .Field("JumpProgressRadial", &StartUI::JumpProgressRadial)
        .Field("RunProgressRadial", &StartUI::RunProgressRadial)
        .Field("IAPPUnlockPanel", &StartUI::IAPPUnlockPanel)
        .Field("PriceCoinsImage", &StartUI::PriceCoinsImage)
        .Field("PriceDiamondsImage", &StartUI::PriceDiamondsImage)
        .Field("PriceText", &StartUI::PriceText)
        .Field("BuyPanel", &StartUI::BuyPanel)
        .Field("BuyPanelTitleText", &StartUI::BuyPanelTitleText)
        .Field("BuyButtonPetsAccs", &StartUI::BuyButtonPetsAccs)
        .Field("BuyButtonPlaces", &StartUI::BuyButtonPlaces)
        .Field("ShopCanvas", &StartUI::ShopCanvas)
        .Field("CoinsCanvas", &StartUI::CoinsCanvas)
        .Field("DailyRewardIcon", &StartUI::DailyRewardIcon)
        .Field("SingleMultiPanel", &StartUI::SingleMultiPanel)
        .Field("PlayTimeModeButton", &StartUI::PlayTimeModeButton)
        .Field("PlaceChoosePanel", &StartUI::PlaceChoosePanel)
        .Field("MapItems", &StartUI::MapItems)
        .Field("PlacesPanelSinglePlayer", &StartUI::PlacesPanelSinglePlayer)
        .Field("PlacesPanelMultiplayerPlayer", &StartUI::PlacesPanelMultiplayerPlayer)
        .Field("MultiplayerStartPanel", &StartUI::MultiplayerStartPanel)
        .Field("MultiplayerNameInput", &StartUI::MultiplayerNameInput)
        .Field("JoinCustomRoomName", &StartUI::JoinCustomRoomName)
        .Field("CreateCustomRoomName", &StartUI::CreateCustomRoomName)
        .Field("MultiplayerScoreboardToggle", &StartUI::MultiplayerScoreboardToggle)
        .Field("LoadLevelText", &StartUI::LoadLevelText)
        .Field("DownloadSceneCanvas", &StartUI::DownloadSceneCanvas)
        .Field("ComingSoonLabel", &StartUI::ComingSoonLabel)
        .Field("PopupMessage", &StartUI::PopupMessage)
        .Field("PopupMessageText", &StartUI::PopupMessageText)
        .Field("PhotoPanel", &StartUI::PhotoPanel)
        .Field("FacebookPhotoButton", &StartUI::FacebookPhotoButton)
        .Field("PhotoSavedLabel", &StartUI::PhotoSavedLabel)
        .Field("PetNameTitleText", &StartUI::PetNameTitleText)
        .Field("AchievementsPanel", &StartUI::AchievementsPanel)
        .Field("AchievementItemPrefab", &StartUI::AchievementItemPrefab)
        .Field("AchievementsScrollContent", &StartUI::AchievementsScrollContent)
        .Field("CrossPromoAdCanvas", &StartUI::CrossPromoAdCanvas)
        .Field("HDQualityText", &StartUI::HDQualityText)
        .Field("SDQualityText", &StartUI::SDQualityText)
        .Field("ClickSound", &StartUI::ClickSound)
        .Operation("ShowHideGameItems", &StartUI::ShowHideGameItems)
        .Operation("UpdateCoinsUI", &StartUI::UpdateCoinsUI)
        .Operation("ShowPetPanel", &StartUI::ShowPetPanel)
        .Operation("ShowAccessoriesPanel", &StartUI::ShowAccessoriesPanel)
        .Operation("SwitchToAccessoryPanel", &StartUI::SwitchToAccessoryPanel)
        .Operation("SwitchToPetPanel", &StartUI::SwitchToPetPanel)
        .Operation("PetSelectNext", &StartUI::PetSelectNext)
        .Operation("PetSelectPrev", &StartUI::PetSelectPrev)
        .Operation("AccSelectNext", &StartUI::AccSelectNext)
        .Operation("AccSelectPrev", &StartUI::AccSelectPrev)
        .Operation("TryToBuy", &StartUI::TryToBuy)
        .Operation("BuyPet", &StartUI::BuyPet)
        .Operation("BuyAccessory", &StartUI::BuyAccessory)
        .Operation("ShowShopPanel", &StartUI::ShowShopPanel)
        .Operation("HideShopPanel", &StartUI::HideShopPanel)
        .Operation("ShowRewardedVideo", &StartUI::ShowRewardedVideo)
        .Operation("ShowRateRewarded", &StartUI::ShowRateRewarded)
        .Operation("SwitchToPlacesPanel", &StartUI::SwitchToPlacesPanel)
        .Operation("ShowSingleMultiPanel", &StartUI::ShowSingleMultiPanel)
        .Operation("ShowPlacePanel", &StartUI::ShowPlacePanel)
        .Operation("StartSurvival", &StartUI::StartSurvival)
        .Operation("ShowPlayTimeLevel", &StartUI::ShowPlayTimeLevel)
        .Operation("LoadTutorialLevel", &StartUI::LoadTutorialLevel)
        .Operation("QuickGameStart", &StartUI::QuickGameStart)
        .Operation("LoadLevelFromMap", &StartUI::LoadLevelFromMap)
        .Operation("LoadLevelClearUI", &StartUI::LoadLevelClearUI)
        .Operation("LoadLevel", &StartUI::LoadLevel)
        .Operation("SetMultiplayerName", &StartUI::SetMultiplayerName)
        .Operation("StartMultiplayerGame", &StartUI::StartMultiplayerGame)
        .Operation("JoinCustomMultiplayerGame", &StartUI::JoinCustomMultiplayerGame)
        .Operation("CreateCustomMultiplayerRoom", &StartUI::CreateCustomMultiplayerRoom)
        .Operation("MultiplayerLevelName", &StartUI::MultiplayerLevelName)
        .Operation("LoadHoplith", &StartUI::LoadHoplith)
        .Operation("LoadRopalo", &StartUI::LoadRopalo)
        .Operation("LoadTalkingDogApp", &StartUI::LoadTalkingDogApp)
        .Operation("LoadChatScene", &StartUI::LoadChatScene)
        .Operation("StartHalloweenLevel", &StartUI::StartHalloweenLevel)
        .Operation("StartEasterLevel", &StartUI::StartEasterLevel)
        .Operation("LoadLoadingScene", &StartUI::LoadLoadingScene)
        .Operation("ShowMultiplayerLink", &StartUI::ShowMultiplayerLink)
        .Operation("LoadCrossPromoAd", &StartUI::LoadCrossPromoAd)
        .Operation("ShowShare", &StartUI::ShowShare)
        .Operation("ShowPhotoPanel", &StartUI::ShowPhotoPanel)
        .Operation("TakePhoto", &StartUI::TakePhoto)
        .Operation("ClosePhoto", &StartUI::ClosePhoto)
        .Operation("ShowAchievements", &StartUI::ShowAchievements)
        .Operation("CloseAchievements", &StartUI::CloseAchievements)
        .Operation("CloseBuyPanel", &StartUI::CloseBuyPanel)
        .Operation("SetHDQuality", &StartUI::SetHDQuality)
        .Operation("SetSDQuality", &StartUI::SetSDQuality)
        .Operation("ShowPopupMessage", &StartUI::ShowPopupMessage)
        .Operation("PlayButtonClick", &StartUI::PlayButtonClick)
        .Operation("SetMarketUrls", &StartUI::SetMarketUrls)
        .Operation("ShowHideCrossPromo", &StartUI::ShowHideCrossPromo)
        .Operation("SetPetStats", &StartUI::SetPetStats);
}

// ---- Start-up -------------------------------------------------------------------------------

void StartUI::Awake() {
    GameProcessState::Get().startUi = engine::Handle<StartUI>(this);
}

void StartUI::OnDestroy() {
    if (Instance() == this) GameProcessState::Get().startUi.Reset();
}

void StartUI::Start() {
    time().SetTimeScale(1);
    ItemUnlocks::Load();
    SaveFreePets();
    MenuHandover::CustomMultiplayerRoomName().clear();
    SetActive(PlaceChoosePanel, false);
    SetActive(MapItems, false);
    engine::Log::Infof("App ver :D {}", kAppVersion);
    FindLastSelectedContent();
    LoadMultiplayerName();
    ShowPetPanel();
    RecordEvent("name", scene().name());
    ColourQualityButtons();
    Invoke("SetMarketUrls", 1);
    GiveFirstStartGift();
    UpdateCoinsUI();
    if (MenuHandover::SkipStartPanel()) {
        ShowPetPanel();
        MenuHandover::SkipStartPanel() = false;
    }
    if (currentItemId.empty() && !PetIAPInfo.empty()) {
        if (engine::GameObject* first = PetIAPInfo.front().Pet.Get()) ShowItem("pet_", *first);
    }
    UpdatePetStats();
    Invoke("ShowHideCrossPromo", 2);
}

void StartUI::SaveFreePets() {
    for (const PetInfo& info : PetIAPInfo)
        if (info.price().IsFree() && info.Pet.Get())
            ItemUnlocks::SaveUnlocked(std::string(ItemUnlocks::PetPrefix) + info.Pet.Get()->name,
                                      true);
    for (const AccessoryInfo& info : AccessoryIAPInfo)
        if (info.price().IsFree() && info.Accessory.Get())
            ItemUnlocks::SaveUnlocked(
                std::string(ItemUnlocks::AccsPrefix) + info.Accessory.Get()->name, true);
}

void StartUI::FindLastSelectedContent() {
    const std::string petName = SettingsStore::Get(SettingsKeys::PetName);
    const std::string accessoryName = SettingsStore::Get(SettingsKeys::CurrentAccessory);
    auto indexOf = [](const auto& infos, auto member, const std::string& name) {
        for (size_t i = 0; i < infos.size(); ++i)
            if (const engine::GameObject* model = (infos[i].*member).Get();
                model && model->name == name)
                return static_cast<int>(i);
        return -1;
    };
    if (!petName.empty())
        currentPetIndex = std::max(indexOf(PetIAPInfo, &PetInfo::Pet, petName), 0);
    if (!accessoryName.empty())
        currentAccIndex = indexOf(AccessoryIAPInfo, &AccessoryInfo::Accessory, accessoryName);
    engine::Log::Infof("currentAccIndex : {}", currentAccIndex);
    if (currentAccIndex < 0) currentAccIndex = 0;
}

void StartUI::LoadMultiplayerName() {
    std::string name = SettingsStore::Get(SettingsKeys::MultiplayerName);
    if (name.empty()) {
        name = fmt::format("Player_{}", context().random.Range(1111, 9999));
        SettingsStore::Set(SettingsKeys::MultiplayerName, name);
    }
    MenuHandover::MultiplayerName() = name;
    if (engine::InputField* input = MultiplayerNameInput.Get()) input->SetText(name);
}

void StartUI::GiveFirstStartGift() {
    if (SettingsStore::Get(SettingsKeys::InitialFreeCoinsGivenKey)) return;
    if (ItemUnlocks::GetNumCoins() != 0 || ItemUnlocks::GetNumDiamonds() != 0) return;
    SettingsStore::Set(SettingsKeys::InitialFreeCoinsGivenKey, true);
    ItemUnlocks::AddCoins(Shop::StartNumCoins);
    ItemUnlocks::AddDiamonds(Shop::StartNumDiamonds);
    // The gift and its flag reach the disk together, so a restart never gives it twice.
    SettingsStore::Save();
}

void StartUI::ColourQualityButtons() {
    const bool hd = SettingsStore::Get(SettingsKeys::HDQualityPref);
    if (engine::Text* text = HDQualityText.Get()) text->color = hd ? kChosenQuality : kOtherQuality;
    if (engine::Text* text = SDQualityText.Get()) text->color = hd ? kOtherQuality : kChosenQuality;
}

void StartUI::SetMarketUrls() {
    if (platform::RatingPrompt* rating = context().services.Find<platform::RatingPrompt>())
        MenuHandover::RateURL() = rating->RateUrl();
}

void StartUI::ShowHideCrossPromo() {
    platform::RemoteSettings* flags = context().services.Find<platform::RemoteSettings>();
    if (flags && flags->GetBool("show_cross_promote_ad_android", false))
        SetActive(CrossPromoAdCanvas, true);
}

// ---- Shown items ----------------------------------------------------------------------------

engine::GameObject* StartUI::ShownPet() const {
    if (currentPetIndex < 0 || currentPetIndex >= static_cast<int>(PetIAPInfo.size()))
        return nullptr;
    return PetIAPInfo[currentPetIndex].Pet.Get();
}

engine::GameObject* StartUI::ShownAccessory() const {
    if (currentAccIndex < 0 || currentAccIndex >= static_cast<int>(AccessoryIAPInfo.size()))
        return nullptr;
    return AccessoryIAPInfo[currentAccIndex].Accessory.Get();
}

bool StartUI::ShowingPet() const {
    return currentItemId.starts_with(ItemUnlocks::PetPrefix);
}

bool StartUI::ShownPetIsCat() const {
    const engine::GameObject* pet = ShownPet();
    const engine::Transform* parent = pet ? pet->transform().parent() : nullptr;
    return parent && parent->gameObject().name == kCatsParent;
}

void StartUI::ShowItem(const std::string& prefix, const engine::GameObject& item) {
    currentItemId = prefix + AsciiText::Lower(item.name);
    currentItemName = item.name;
}

void StartUI::ShowHideGameItems(bool show) {
    if (engine::GameObject* pet = ShownPet()) pet->SetActive(show);
    if (engine::GameObject* accessory = ShownAccessory()) accessory->SetActive(show);
}

void StartUI::UpdateCoinsUI() {
    SetText(CoinsText, fmt::format("{}", ItemUnlocks::GetNumCoins()));
    SetText(DiamondsText, fmt::format("{}", ItemUnlocks::GetNumDiamonds()));
}

void StartUI::PressBounces() {
    for (const auto* bounce : {&AccsNextButtonBounce, &PetNextButtonBounce})
        if (engine::GameObject* object = bounce->Get())
            object->SendMessage("PressButtonDelayed", 0.25f);
}

// ---- Tabs -----------------------------------------------------------------------------------

void StartUI::ShowPetPanel() {
    PressBounces();
    ShowHideGameItems(true);
    if (engine::GameObject* pet = ShownPet()) {
        pet->transform().SetLocalPosition({petX, petY, petZ});
        SetText(PetNameText, pet->name);
        ShowItem(std::string(ItemUnlocks::PetPrefix), *pet);
    }
    // The pet wears the chosen accessory on the pet panel too.
    SetWearItems();
    ShowAccessory();
    SetActive(PetChoosePanel, true);
    SetActive(AccChoosePanel, false);
    SetActive(PlaceChoosePanel, false);
    CheckShowIAP();
    UpdatePetCountLabel();
}

void StartUI::ShowAccessoriesPanel() {
    PressBounces();
    SetWearItems();
    SetActive(MapItems, false);
    engine::GameObject* pet = ShownPet();
    engine::GameObject* accessory = ShownAccessory();
    if (pet) pet->transform().SetLocalPosition({0, petY, petZ});
    if (accessory) {
        const glm::vec3 at = accessory->transform().localPosition();
        accessory->transform().SetLocalPosition({0, at.y, at.z});
        SetText(AccNameText, engine::GameExtensions::SpaceBeforeCapitals(accessory->name));
        ShowItem(std::string(ItemUnlocks::AccsPrefix), *accessory);
    }
    if (pet) pet->SetActive(true);
    SetActive(PetChoosePanel, false);
    SetActive(AccChoosePanel, true);
    SetActive(PlaceChoosePanel, false);
    CheckShowIAP();
    ShowAccessory();
}

void StartUI::SwitchToAccessoryPanel() {
    ShowPopupMessage("Showing Accessories");
    if (!ShowingPet()) return;
    if (ItemUnlocks::CheckUnlocked(currentItemId)) {
        SwitchPetAccessoriesSelector();
        ShowAccessoriesPanel();
        return;
    }
    ShowHideGameItems(false);
    SetActive(BuyPanel, true);
    SetText(BuyPanelTitleText, fmt::format("Unlock {}?", currentItemName));
}

void StartUI::SwitchToPetPanel() {
    ShowPopupMessage("Showing Pets");
    if (ShowingPet()) return;
    if (ItemUnlocks::CheckUnlocked(currentItemId)) {
        SwitchPetAccessoriesSelector();
        ShowPetPanel();
        return;
    }
    ShowHideGameItems(false);
    SetActive(BuyPanel, true);
    SetActive(BuyButtonPlaces, false);
    SetActive(BuyButtonPetsAccs, true);
    SetText(BuyPanelTitleText, fmt::format("Unlock {}?", currentItemName));
}

void StartUI::SwitchPetAccessoriesSelector() {
    auto flip = [](engine::Image* outline, engine::Text* title) {
        if (outline) outline->SetEnabled(!outline->enabled());
        const bool chosen = outline && outline->enabled();
        if (title) {
            title->fontSize = chosen ? 40 : 30;
            title->color = chosen ? kChosenTab : kOtherTab;
        }
    };
    flip(ChoosePetButtonOutline.Get(), ChoosePetTitleText.Get());
    flip(ChooseAccButtonOutline.Get(), ChooseAccsTitleText.Get());
}

// ---- Carousels, statistics and prices -------------------------------------------------------

void StartUI::PetSelectNext() {
    currentPetIndex = CarouselSlide::Step(scene().tweens(), Models(PetIAPInfo, &PetInfo::Pet),
                                          currentPetIndex, +1, 0.5f, -10);
    AfterPetChanged();
}

void StartUI::PetSelectPrev() {
    currentPetIndex = CarouselSlide::Step(scene().tweens(), Models(PetIAPInfo, &PetInfo::Pet),
                                          currentPetIndex, -1, 0.5f, -10);
    AfterPetChanged();
}

void StartUI::AfterPetChanged() {
    engine::GameObject* pet = ShownPet();
    if (!pet) return;
    SetText(PetNameText, FormatTitle(PetNameTitle, kChooseTitle,
                                     engine::GameExtensions::SpaceBeforeCapitals(pet->name)));
    ShowItem(std::string(ItemUnlocks::PetPrefix), *pet);
    CheckShowIAP();
    SetActive(ChooseAccsButton, PetIAPInfo[currentPetIndex].AllowAccessories);
    SetWearItems();
    ShowAccessory();
    UpdatePetCountLabel();
    UpdatePetStats();
}

void StartUI::AccSelectNext() {
    currentAccIndex =
        CarouselSlide::Step(scene().tweens(), Models(AccessoryIAPInfo, &AccessoryInfo::Accessory),
                            currentAccIndex, +1, 0.01f, -1000);
    AfterAccessoryChanged();
}

void StartUI::AccSelectPrev() {
    currentAccIndex =
        CarouselSlide::Step(scene().tweens(), Models(AccessoryIAPInfo, &AccessoryInfo::Accessory),
                            currentAccIndex, -1, 0.01f, -1000);
    AfterAccessoryChanged();
}

void StartUI::AfterAccessoryChanged() {
    engine::GameObject* accessory = ShownAccessory();
    if (!accessory) return;
    SetText(AccNameText, engine::GameExtensions::SpaceBeforeCapitals(accessory->name));
    ShowItem(std::string(ItemUnlocks::AccsPrefix), *accessory);
    CheckShowIAP();
    ShowAccessory();
}

void StartUI::UpdatePetCountLabel() {
    SetText(PetCountTitle, fmt::format("({}/{})", currentPetIndex + 1, PetIAPInfo.size()));
}

void StartUI::UpdatePetStats() {
    for (const auto* bar : {&HitProgressRadial, &JumpProgressRadial, &RunProgressRadial})
        if (engine::Image* image = bar->Get()) image->SetFillAmount(0);
    Invoke("SetPetStats", 0.25f);
}

void StartUI::SetPetStats() {
    if (!ShownPet()) return;
    const PetInfo& info = PetIAPInfo[currentPetIndex];
    const std::pair<const engine::Handle<engine::Image>*, int> bars[] = {
        {&HitProgressRadial, info.HitMod},
        {&JumpProgressRadial, info.JumpMod},
        {&RunProgressRadial, info.RunMod}};
    for (const auto& [bar, value] : bars) {
        engine::Image* image = bar->Get();
        if (!image) continue;
        engine::Handle<engine::Image> target(image);
        scene().tweens().Value(
            0, value / 100.0f, 0.5f,
            [target](float fill) {
                if (engine::Image* i = target.Get()) i->SetFillAmount(fill);
            },
            &image->gameObject());
    }
}

void StartUI::CheckShowIAP() {
    const bool owned = ItemUnlocks::CheckUnlocked(currentItemId);
    engine::Log::Infof("CheckShowIAP {} {}", currentItemId, owned);
    SetActive(IAPPUnlockPanel, false);
    Price price;
    if (ShowingPet() && ShownPet())
        price = PetIAPInfo[currentPetIndex].price();
    else if (!ShowingPet() && ShownAccessory())
        price = AccessoryIAPInfo[currentAccIndex].price();
    const bool inDiamonds = price.diamonds > 0;
    SetActive(PriceCoinsImage, !inDiamonds);
    SetActive(PriceDiamondsImage, inDiamonds);
    SetText(PriceText, fmt::format("{}", inDiamonds ? price.diamonds : price.coins));
    SetActive(IAPPUnlockPanel, !owned && !price.IsFree());
}

void StartUI::SetWearItems() {
    engine::GameObject* pet = ShownPet();
    wearItems_ =
        engine::Handle<WearItems>(pet ? WearItems::SetWearItems(pet->transform()) : nullptr);
}

void StartUI::ShowAccessory() {
    engine::GameObject* accessory = ShownAccessory();
    if (!accessory) return;
    engine::Log::Info("ShowAccessory " + accessory->name);
    if (WearItems* wear = wearItems_.Get()) wear->StartMenuWearItem(engine::Handle(accessory));
}

// ---- Buying and the coin shop ---------------------------------------------------------------

bool StartUI::Pay(Price price) {
    const PurchaseResult result = ItemPurchase::Buy(currentItemId, price);
    if (result == PurchaseResult::NeedCoins || result == PurchaseResult::NeedDiamonds) {
        SetActive(ShopCanvas, true);
        ShowHideGameItems(false);
        return false;
    }
    if (result == PurchaseResult::Bought) UpdateCoinsUI();
    SetActive(BuyPanel, false);
    return true;
}

void StartUI::TryToBuy(bool ShowAccsPets) {
    if (ShowingPet())
        BuyPet(ShowAccsPets);
    else
        BuyAccessory(ShowAccsPets);
}

void StartUI::BuyPet(bool moveToAccsPanel) {
    if (!ShowingPet() || !ShownPet() || !Pay(PetIAPInfo[currentPetIndex].price())) return;
    if (moveToAccsPanel)
        SwitchToAccessoryPanel();
    else
        ShowSingleMultiPanel();
}

void StartUI::BuyAccessory(bool moveToPetPanel) {
    if (ShowingPet() || !ShownAccessory() || !Pay(AccessoryIAPInfo[currentAccIndex].price()))
        return;
    if (moveToPetPanel)
        SwitchToPetPanel();
    else
        ShowSingleMultiPanel();
}

void StartUI::ShowShopPanel() {
    SetActive(ShopCanvas, true);
    ShowHideGameItems(false);
}

void StartUI::HideShopPanel() {
    SetActive(ShopCanvas, false);
    ShowHideGameItems(true);
}

void StartUI::ShowRewardedVideo() {
    HideShopPanel();
    Adverts* adverts = context().services.Find<Adverts>();
    if (!adverts) return;
    // The coins come only for an advert watched to its end, which may be after this menu is gone.
    engine::Handle<StartUI> self(this);
    adverts->ShowRewardedAd([self] {
        ItemUnlocks::AddCoins(Shop::NumCoinsRewardedVideo);
        SettingsStore::Save();
        if (StartUI* menu = self.Get()) menu->UpdateCoinsUI();
    });
}

void StartUI::ShowRateRewarded() {
    HideShopPanel();
    SettingsStore::Set(SettingsKeys::RateRewarded, true);
    if (platform::RatingPrompt* rating = context().services.Find<platform::RatingPrompt>())
        if (const std::string url = rating->RateUrl(); !url.empty()) {
            OpenUrl(url);
            SettingsStore::Set(SettingsKeys::RatedVersion, 1);
        }
    ItemUnlocks::AddCoins(Shop::NumCoinsRating);
    SettingsStore::Save();
    UpdateCoinsUI();
}

// ---- Modes and the map ----------------------------------------------------------------------

void StartUI::SwitchToPlacesPanel() {
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->HideBanner();
    if (!ShownPetIsCat()) SetActive(PlayTimeModeButton, false);
    if (ItemUnlocks::CheckUnlocked(currentItemId)) {
        ShowSingleMultiPanel();
        return;
    }
    ShowHideGameItems(false);
    SetActive(BuyPanel, true);
    SetActive(BuyButtonPlaces, true);
    SetActive(BuyButtonPetsAccs, false);
    SetText(BuyPanelTitleText, fmt::format("Unlock {}?", currentItemName));
}

void StartUI::ShowSingleMultiPanel() {
    ShowHideGameItems(false);
    SetActive(SingleMultiPanel, true);
}

void StartUI::CloseBuyPanel() {
    SetActive(BuyPanel, false);
    ShowHideGameItems(true);
}

void StartUI::ShowPlacePanel(bool singlePlayer) {
    GameMode::GameType() = singlePlayer ? GameTypeMode::SinglePlayer : GameTypeMode::Multiplayer;
    for (const auto* panel :
         {&SingleMultiPanel, &ChoosePetButton, &ChooseAccsButton, &DailyRewardIcon, &CoinsCanvas,
          &IAPPUnlockPanel, &PetChoosePanel, &AccChoosePanel})
        SetActive(*panel, false);
    SetActive(PlaceChoosePanel, true);
    SetActive(MapItems, true);
    SetActive(PlacesPanelSinglePlayer, singlePlayer);
    SetActive(PlacesPanelMultiplayerPlayer, !singlePlayer);
    if (engine::GameObject* pet = ShownPet()) pet->SetActive(false);
}

void StartUI::MultiplayerLevelName(std::string name) {
    MultiplayerLevelLoadName = std::move(name);
}

void StartUI::SetMultiplayerName(std::string name) {
    MenuHandover::MultiplayerName() = name;
    SettingsStore::Set(SettingsKeys::MultiplayerName, name);
}

void StartUI::StartMultiplayerGame() {
    const std::string typed = TextOf(MultiplayerNameInput);
    if (!typed.empty()) SetMultiplayerName(typed);
    if (engine::Toggle* toggle = MultiplayerScoreboardToggle.Get())
        MenuHandover::MultiplayerScoreboard() = toggle->isOn;
    LoadLevelClearUI(MultiplayerLevelLoadName);
}

void StartUI::JoinCustomMultiplayerGame() {
    MenuHandover::CustomMultiplayerRoomName() = TextOf(JoinCustomRoomName);
    StartMultiplayerGame();
}

void StartUI::CreateCustomMultiplayerRoom() {
    const std::string room = TextOf(CreateCustomRoomName);
    if (room.size() <= 3) return;
    MenuHandover::CustomMultiplayerRoomName() = room;
    StartMultiplayerGame();
    if (engine::GameObject* panel = scene().Find("MultiplayerCreateRoom")) panel->SetActive(false);
}

void StartUI::LoadLevelFromMap(std::string levelLoadName) {
    if (engine::Toggle* toggle = MultiplayerScoreboardToggle.Get())
        MenuHandover::MultiplayerScoreboard() = toggle->isOn;
    LoadLevelClearUI(std::move(levelLoadName));
}

void StartUI::LoadLevelClearUI(std::string levelLoadName) {
    if (!Shipped(levelLoadName)) return;
    PlayButtonClick();
    SetActive(DownloadSceneCanvas, false);
    if (engine::Text* label = LoadLevelText.Get()) label->transform().SetLocalPosition({0, 0, 0});
    SetActive(PlaceChoosePanel, false);
    SetActive(CoinsCanvas, false);
    SetActive(MapItems, false);
    LoadLevel(std::move(levelLoadName));
}

// ---- Entry points ---------------------------------------------------------------------------

void StartUI::SetupPet(bool recordAccessory, bool recordPetType) {
    // Choosing "none" is recorded too, so the place does not dress the pet in the last one.
    if (engine::GameObject* accessory = ShownAccessory(); recordAccessory && accessory) {
        MenuHandover::RecordAccessory(accessory->name);
        RecordEvent("CurrentAccessory", accessory->name);
    }
    engine::GameObject* pet = ShownPet();
    if (!pet) return;
    if (recordPetType) {
        MenuHandover::RecordPet(pet->name, ShownPetIsCat());
    } else {
        SettingsStore::Set(SettingsKeys::PetName, pet->name);
        Game::PetName() = pet->name;
    }
    RecordEvent("PetName", pet->name);
}

void StartUI::LoadLevel(std::string sceneName) {
    if (!Shipped(sceneName)) return;
    SetupPet(true, true);
    SettingsStore::Save();
    ShowInterstitial(true);
    SetActive(LoadLevelText, true);
    StartAsyncLoad(sceneName, true);
}

void StartUI::StartSurvival() {
    SetupPet(true, false);
    GameMode::GameType() = GameTypeMode::Survival;
    ShowInterstitial(true);
    StartAsyncLoad("Game", true);
}

void StartUI::ShowPlayTimeLevel() {
    for (const auto* panel :
         {&SingleMultiPanel, &PetChoosePanel, &AccChoosePanel, &PlaceChoosePanel, &ChoosePetButton,
          &ChooseAccsButton, &DailyRewardIcon, &CoinsCanvas, &IAPPUnlockPanel})
        SetActive(*panel, false);
    SetupPet(true, false);
    StartAsyncLoad("PlayTimeHouse", true);
    ShowInterstitial(true);
}

void StartUI::LoadTutorialLevel() {
    platform::RemoteSettings* flags = context().services.Find<platform::RemoteSettings>();
    ShowPreTutorialAd = flags && flags->GetBool("show_pre_tutorial_ad_android", false);
    SetupPet(true, true);
    if (ShowPreTutorialAd) ShowInterstitial(false);
    StartAsyncLoad(std::string(PlaceSigns::TutorialScene), false);
}

void StartUI::QuickGameStart() {
    if (engine::GameObject* promo = scene().Find("LumbritPromoImage")) promo->SetActive(false);
    RecordEvent("name", "QuickGame");
    SetupPet(false, true);
    SettingsStore::Save();
    if (!SettingsStore::Get(SettingsKeys::Tutorial)) {
        LoadTutorialLevel();
        return;
    }
    ShowInterstitial(true);
    SetActive(LoadLevelText, true);
    StartAsyncLoad("Beach", true);
}

void StartUI::LoadHoplith() {
    SetActive(LoadLevelText, true);
    ShowInterstitial(true);
    StartAsyncLoad("DogJumpGame", true);
}

void StartUI::LoadRopalo() {
    SetActive(LoadLevelText, true);
    StartAsyncLoad("CatSwingMenu", true);
}

void StartUI::LoadLoadingScene() {
    StartAsyncLoad("Loading", false);
}

void StartUI::LoadChatScene() {
    DirectLoad("Chat");
}

void StartUI::StartHalloweenLevel() {
    ShowInterstitial(false);
    DirectLoad("Menu");
}

void StartUI::StartEasterLevel() {
    ShowInterstitial(false);
    DirectLoad("mainGame");
}

void StartUI::DirectLoad(const std::string& sceneName) {
    if (Shipped(sceneName)) context().scenes.LoadScene(sceneName);
}

bool StartUI::Shipped(const std::string& sceneName) {
    if (sceneName.empty()) return false;
    if (ShippedScenes::Has(context(), sceneName)) return true;
    // A place that is not in the game yet says so instead of leaving a frozen loading label.
    SetActive(LoadLevelText, false);
    if (engine::Text* label = ComingSoonLabel.Get()) {
        label->SetText(fmt::format("{} is coming soon!",
                                   engine::GameExtensions::SpaceBeforeCapitals(sceneName)));
        label->gameObject().SetActive(true);
    }
    return false;
}

void StartUI::StartAsyncLoad(const std::string& sceneName, bool miniGame) {
    if (!Shipped(sceneName)) return;
    MenuHandover::GameStarted() = !miniGame;
    StartRoutine(LoadGameLevelAsync(sceneName));
}

engine::Routine StartUI::LoadGameLevelAsync(std::string sceneName) {
    std::shared_ptr<engine::AsyncSceneLoad> load = context().scenes.LoadSceneAsync(sceneName);
    while (!load->isDone()) {
        SetText(LoadLevelText,
                fmt::format("Loading {}%", static_cast<int>(load->progress() * 100.0f)));
        co_await engine::NextFrame();
    }
}

void StartUI::ShowInterstitial(bool force) {
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(force);
}

void StartUI::RecordEvent(const std::string& key, const std::string& value) {
    if (platform::Analytics* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("level", {{key, value}});
}

// ---- Links ----------------------------------------------------------------------------------

void StartUI::OpenUrl(const std::string& url) {
    ShareUtil::OpenUrl(context().services, url);
}

void StartUI::LoadTalkingDogApp() {
    OpenUrl(std::string(ShareUtil::TalkingPetLink));
}

void StartUI::ShowMultiplayerLink() {
    OpenUrl(std::string(ShareUtil::MultiplayerEditionLink));
}

void StartUI::LoadCrossPromoAd() {
    OpenUrl(std::string(ShareUtil::TranslatorLink));
}

void StartUI::ShowShare() {
    ShareUtil::ShowShare(context().services);
}

// ---- Photo, achievements, quality, messages -------------------------------------------------

void StartUI::ShowPhotoPanel() {
    SetActive(FacebookPhotoButton, false);
    SetActive(PhotoSavedLabel, false);
    if (engine::GameObject* pet = ShownPet()) SetText(PetNameTitleText, pet->name);
    SetActive(AccChoosePanel, false);
    SetActive(PhotoPanel, true);
}

void StartUI::TakePhoto() {
    StartRoutine(CapturePhoto());
    SetActive(FacebookPhotoButton, true);
}

engine::Routine StartUI::CapturePhoto() {
    co_await engine::EndOfFrame();
    const PersistentDataFolder* folder = context().services.Find<PersistentDataFolder>();
    if (!folder) {
        engine::Log::Warning("Photo: this run has no profile folder to keep it in");
        co_return;
    }
    if (!photoFilename.empty()) {
        std::error_code ignored;
        std::filesystem::remove(folder->path / photoFilename, ignored);
    }
    photoFilename = fmt::format("{}_photo.png", context().random.Range(1, 100));
    const engine::GameObject* panel = PhotoPanel.Get();
    const glm::vec4 rect = panel ? engine::UiRect::RectOf(*panel) : glm::vec4(0);
    std::string error;
    if (!PanelPhoto::Take(context().services, rect, folder->path / photoFilename, error)) {
        engine::Log::Warningf("Photo {} not written: {}", photoFilename, error);
        co_return;
    }
    SetActive(PhotoSavedLabel, true);
}

void StartUI::ClosePhoto() {
    SetActive(AccChoosePanel, true);
    SetActive(PhotoPanel, false);
}

void StartUI::ShowAchievements() {
    SetActive(AchievementsPanel, true);
    engine::Transform* content = AchievementsScrollContent.Get();
    if (!content || AchievementItemPrefab.empty()) return;
    // Outside a frame a destroy takes effect at once, so walk a copy of the rows.
    const std::vector<engine::Transform*> oldRows = content->children();
    for (engine::Transform* row : oldRows) scene().Destroy(row->gameObject());
    for (const auto& [id, title] : AchievementTable::Entries()) {
        engine::GameObject* row = scene().Instantiate(AchievementItemPrefab, content);
        if (!row) return;
        row->transform().SetLocalScale(glm::vec3(1));
        if (engine::Transform* label =
                engine::GameExtensions::FindChildByName(row->transform(), "Title"))
            if (auto* text = label->gameObject().GetComponent<engine::Text>())
                text->SetText(std::string(title));
        if (engine::Transform* tick =
                engine::GameExtensions::FindChildByName(row->transform(), "TickImage"))
            if (auto* image = tick->gameObject().GetComponent<engine::Image>())
                image->SetEnabled(SettingsStore::GetBool(id));
    }
}

void StartUI::CloseAchievements() {
    SetActive(AchievementsPanel, false);
}

void StartUI::SetHDQuality() {
    SettingsStore::Set(SettingsKeys::HDQualityPref, true);
    ColourQualityButtons();
}

void StartUI::SetSDQuality() {
    SettingsStore::Set(SettingsKeys::HDQualityPref, false);
    ColourQualityButtons();
}

void StartUI::ShowPopupMessage(std::string messageText) {
    engine::GameObject* popup = PopupMessage.Get();
    engine::Animator* animator = popup ? popup->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->SetTrigger("trigger_popup");
    SetText(PopupMessageText, std::move(messageText));
}

void StartUI::PlayButtonClick() {
    if (engine::GameObject* sound = ClickSound.Get()) sound->SendMessage("PlayButtonClick");
}

}  // namespace game
