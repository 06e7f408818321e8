/*
 * Runs the furnishing scene's interface: it opens and closes panels, shows the coin and diamond
 * totals, and asks for rewarded adverts. Awake puts a handle to this controller in
 * GameProcessState, which is how the camera and purchase code finds it through Instance. The
 * totals live in ItemUnlocks, so the labels are only as fresh as the last UpdateCoinsUI call.
 * Panels and labels are handles looked up at each use, and one that is absent is skipped.
 */
#include "game/housebuilding/BuildHouseGame.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/Adverts.h"
#include "game/core/GameProcessState.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/Shop.h"
#include "game/housebuilding/HouseChildren.h"

#include <fmt/format.h>

namespace game {

void BuildHouseGame::Describe(engine::TypeBuilder& b) {
    b.Field("HouseItemScrollContent", &BuildHouseGame::HouseItemScrollContent)
        .Field("HouseItemScrollPrefab", &BuildHouseGame::HouseItemScrollPrefab)
        .Field("ShowItemsPanel", &BuildHouseGame::ShowItemsPanel)
        .Field("FlyInTime", &BuildHouseGame::FlyInTime)
        .Field("CoinsText", &BuildHouseGame::CoinsText)
        .Field("DiamondsText", &BuildHouseGame::DiamondsText)
        .Field("ShopPanel", &BuildHouseGame::ShopPanel)
        .Field("MoreCoinsPanel", &BuildHouseGame::MoreCoinsPanel)
        .Operation("HideShowItemsPanel", &BuildHouseGame::HideShowItemsPanel)
        .Operation("ShowRewardedVideo", &BuildHouseGame::ShowRewardedVideo)
        .Operation("UpdateCoinsUI", &BuildHouseGame::UpdateCoinsUI)
        .Operation("ShowHideShopPanel", &BuildHouseGame::ShowHideShopPanel)
        .Operation("ShowShopPanel", &BuildHouseGame::ShowShopPanel)
        .Operation("HideShopPanel", &BuildHouseGame::HideShopPanel)
        .Operation("HideMoreCoinsPanel", &BuildHouseGame::HideMoreCoinsPanel)
        .Operation("ShowLoadingScene", &BuildHouseGame::ShowLoadingScene);
}

BuildHouseGame* BuildHouseGame::Instance() {
    return GameProcessState::Get().buildHouseGame.Get();
}

void BuildHouseGame::Awake() {
    GameProcessState::Get().buildHouseGame = engine::Handle<BuildHouseGame>(this);
}

// Clears the shared handle only while it still points here, so a controller that has registered
// since then stays registered.
void BuildHouseGame::OnDestroy() {
    if (Instance() == this) GameProcessState::Get().buildHouseGame.Reset();
}

void BuildHouseGame::Start() {
    HideShowItemsPanel();
    UpdateCoinsUI();
}

// Not a toggle: it hides the panel and destroys the entries. HousePurchaseItem::Show turns the
// panel on again and refills it.
void BuildHouseGame::HideShowItemsPanel() {
    if (engine::GameObject* panel = ShowItemsPanel.Get()) panel->SetActive(false);
    HouseChildren::DestroyAll(scene(), HouseItemScrollContent.Get());
}

void BuildHouseGame::ShowRewardedVideo() {
    Adverts* adverts = context().services.Find<Adverts>();
    if (!adverts) return;
    // The coins come only for an advert watched to its end, which may be after this scene is gone.
    engine::Handle<BuildHouseGame> self(this);
    adverts->ShowRewardedAd([self] {
        // The coins go to ItemUnlocks whether or not this controller still exists; only the label
        // refresh needs it.
        ItemUnlocks::AddCoins(Shop::NumCoinsRewardedVideo);
        if (BuildHouseGame* game = self.Get()) game->UpdateCoinsUI();
    });
}

void BuildHouseGame::UpdateCoinsUI() {
    if (engine::Text* coins = CoinsText.Get())
        coins->SetText(fmt::format("{}", ItemUnlocks::GetNumCoins()));
    if (engine::Text* diamonds = DiamondsText.Get())
        diamonds->SetText(fmt::format("{}", ItemUnlocks::GetNumDiamonds()));
}

void BuildHouseGame::ShowHideShopPanel(bool show) {
    engine::Log::Infof("ShowHideShopPanel {}", show);
    if (engine::GameObject* panel = ShopPanel.Get()) panel->SetActive(show);
}

void BuildHouseGame::HideMoreCoinsPanel() {
    if (engine::GameObject* panel = MoreCoinsPanel.Get()) panel->SetActive(false);
}

// Settings are saved before the scene change is requested, so the switch cannot begin with changes
// still waiting to be written.
void BuildHouseGame::ShowLoadingScene() {
    SettingsStore::Save();
    context().scenes.LoadScene("Loading");
}

}  // namespace game
