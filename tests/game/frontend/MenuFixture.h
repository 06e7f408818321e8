#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/RecordingAdverts.h"
#include "game/frontend/MenuHandover.h"
#include "game/frontend/StartUI.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/remote/FixedRemoteSettings.h"
#include "platform/share/RecordingShareSheet.h"
#include "tests/game/core/PlaceFixture.h"

#include <memory>
#include <string>

namespace menu_testing {

/// A fresh process for menu tests (the menu's handover is part of the process state).
using FreshMenuProcess = place_testing::FreshProcess;

/// The content folder of the menu tests: empty stand-ins for the scenes the menu opens
/// ("Garden1" is left out, as a place that is not shipped).
inline const std::string kMenuContent = std::string(DRAVENTA_FIXTURES_DIR) + "/menu";

/// A small menu: the cats Sammy (free) and Panda (300 coins), the dog Rex (5 diamonds, no
/// accessories), the accessories "none" (free), TopHat (200 coins) and Crown (3 diamonds), and
/// the panels the menu drives.
inline nlohmann::json MenuDocument() {
    return nlohmann::json::parse(R"({"objects": [
  {"name": "Cats", "children": [
    {"name": "Sammy", "children": [
      {"name": "WearItems", "components": [{"type": "WearItems", "HatResizeRatio": 1}]},
      {"name": "HatPoint", "position": [0, 1, 0]}, {"name": "GlassesPoint"},
      {"name": "MoustachePoint"}]},
    {"name": "Panda", "active": false, "children": [
      {"name": "WearItems", "components": [{"type": "WearItems", "HatResizeRatio": 2}]},
      {"name": "HatPoint", "position": [0, 1.5, 0]}, {"name": "GlassesPoint"},
      {"name": "MoustachePoint"}]}]},
  {"name": "Pets", "children": [{"name": "Rex", "active": false}]},
  {"name": "Accessories", "children": [
    {"name": "none", "active": false},
    {"name": "TopHat", "tag": "WearItemHat", "active": false},
    {"name": "Crown", "tag": "WearItemHat", "active": false}]},
  {"name": "Systems", "components": [{"type": "StartUI",
    "PetIAPInfo": [{"Pet": "Cats/Sammy"}, {"Pet": "Cats/Panda", "NumCoins": 300, "HitMod": 40},
                   {"Pet": "Pets/Rex", "NumDiamonds": 5, "AllowAccessories": false}],
    "AccessoryIAPInfo": [{"Accessory": "Accessories/none"},
                         {"Accessory": "Accessories/TopHat", "NumCoins": 200},
                         {"Accessory": "Accessories/Crown", "NumDiamonds": 3}],
    "PetChoosePanel": "UI/PetChoosePanel", "AccChoosePanel": "UI/AccChoosePanel",
    "ChooseAccsButton": "UI/ChooseAccsButton", "PlayTimeModeButton": "UI/PlayTime",
    "PetNameText": "UI/PetName", "PetCountTitle": "UI/PetCount",
    "CoinsText": "UI/Coins", "DiamondsText": "UI/Diamonds",
    "IAPPUnlockPanel": "UI/Price", "PriceText": "UI/Price/PriceText",
    "BuyPanel": "UI/BuyPanel", "BuyPanelTitleText": "UI/BuyPanel/Title",
    "BuyButtonPetsAccs": "UI/BuyPanel/PetsAccs", "BuyButtonPlaces": "UI/BuyPanel/Places",
    "ShopCanvas": "UI/Shop", "SingleMultiPanel": "UI/Modes",
    "PlaceChoosePanel": "UI/Places", "MapItems": "UI/Map",
    "MultiplayerStartPanel": "UI/Multiplayer",
    "MultiplayerNameInput": "UI/Multiplayer/Name",
    "JoinCustomRoomName": "UI/Multiplayer/Join",
    "CreateCustomRoomName": "UI/Multiplayer/MultiplayerCreateRoom/Create",
    "MultiplayerScoreboardToggle": "UI/Multiplayer/Scores",
    "LoadLevelText": "UI/LoadLevelText", "ComingSoonLabel": "UI/ComingSoon",
    "PhotoPanel": "UI/Photo", "PhotoSavedLabel": "UI/Photo/Saved",
    "HitProgressRadial": "UI/Hit"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "PetChoosePanel"}, {"name": "AccChoosePanel", "active": false},
    {"name": "Hit", "components": [{"type": "Image"}]},
    {"name": "ChooseAccsButton"}, {"name": "PlayTime"},
    {"name": "PetName", "components": [{"type": "Text"}]},
    {"name": "PetCount", "components": [{"type": "Text"}]},
    {"name": "Coins", "components": [{"type": "Text"}]},
    {"name": "Diamonds", "components": [{"type": "Text"}]},
    {"name": "Price", "active": false, "children": [
      {"name": "PriceText", "components": [{"type": "Text"}]}]},
    {"name": "BuyPanel", "active": false, "children": [
      {"name": "Title", "components": [{"type": "Text"}]},
      {"name": "PetsAccs"}, {"name": "Places"}]},
    {"name": "Shop", "active": false}, {"name": "Modes", "active": false},
    {"name": "Places", "active": false},
    {"name": "Map", "active": false, "children": [
      {"name": "HouseSign", "components": [{"type": "MapItemClick"}]}]},
    {"name": "Multiplayer", "active": false, "children": [
      {"name": "Name", "components": [{"type": "InputField"}]},
      {"name": "Join", "components": [{"type": "InputField"}]},
      {"name": "MultiplayerCreateRoom", "children": [
        {"name": "Create", "components": [{"type": "InputField"}]}]},
      {"name": "Scores", "components": [{"type": "Toggle"}]}]},
    {"name": "LoadLevelText", "active": false, "components": [{"type": "Text"}]},
    {"name": "ComingSoon", "active": false, "components": [{"type": "Text"}]},
    {"name": "Photo", "active": false, "components": [
      {"type": "UiRect", "Position": [100, 50], "Size": [400, 300]}],
      "children": [{"name": "Saved", "active": false}]}]}
]})");
}

/// A menu scene running on the menu test content, with recording services installed before
/// it starts.
class Menu : public place_testing::Place {
public:
    /// Builds and starts a menu document (its first frame runs the starts).
    explicit Menu(const nlohmann::json& document = MenuDocument(),
                  const std::string& contentRoot = kMenuContent)
        : Place(contentRoot) {
        auto& services = runtime().services();
        services.Set<game::Adverts>(adverts);
        services.Set<platform::Analytics>(analytics);
        services.Set<platform::ShareSheet>(share);
        services.Set<platform::RemoteSettings>(flags);
        Load("DavIruStart", document);
    }
    /// Runs frames until the running scene is another one (at most a second).
    std::string SceneAfterLoading() {
        for (int i = 0; i < 50 && scene().name() == "DavIruStart"; ++i) Step();
        return scene().name();
    }
    /// The menu controller.
    game::StartUI& ui() { return *game::StartUI::Instance(); }
    /// Whether the object at a path is switched on.
    bool Shown(const std::string& path) { return Object(path).activeSelf(); }

    std::shared_ptr<game::RecordingAdverts> adverts = std::make_shared<game::RecordingAdverts>();
    std::shared_ptr<platform::RecordingAnalytics> analytics =
        std::make_shared<platform::RecordingAnalytics>();
    std::shared_ptr<platform::RecordingShareSheet> share =
        std::make_shared<platform::RecordingShareSheet>();
    std::shared_ptr<platform::FixedRemoteSettings> flags =
        std::make_shared<platform::FixedRemoteSettings>();
};

}  // namespace menu_testing
