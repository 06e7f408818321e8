#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The controller of the house-furnishing scene: the furniture list panel, the wallet labels,
/// the coin shop and the way back to the start menu.
class BuildHouseGame : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BuildHouseGame";

    /// The container the furniture list entries go into.
    engine::Handle<engine::Transform> HouseItemScrollContent;
    /// Prefab of one list entry (a HouseItemUI with a child "LockDialog").
    std::string HouseItemScrollPrefab;
    /// The furniture list panel.
    engine::Handle<engine::GameObject> ShowItemsPanel;
    /// Seconds the camera takes to fly to a spot before its list opens.
    float FlyInTime = 2;
    /// Label of the coin total (optional).
    engine::Handle<engine::Text> CoinsText;
    /// Label of the diamond total (optional).
    engine::Handle<engine::Text> DiamondsText;
    /// The coin shop panel (optional).
    engine::Handle<engine::GameObject> ShopPanel;
    /// The panel offering more coins when a price cannot be paid (optional).
    engine::Handle<engine::GameObject> MoreCoinsPanel;

    /// The controller of the running scene, or nullptr.
    static BuildHouseGame* Instance();

    /// Becomes the scene's controller.
    void Awake() override;
    /// Closes the list and shows the totals.
    void Start() override;
    /// Stops being the controller.
    void OnDestroy() override;

    /// Closes the furniture list and empties it.
    void HideShowItemsPanel();
    /// Asks for a rewarded advert and gives its coins, whether or not one could be shown.
    void ShowRewardedVideo();
    /// Writes the stored coin and diamond totals on their labels.
    void UpdateCoinsUI();
    /// Shows or hides the coin shop.
    void ShowHideShopPanel(bool show);
    /// Opens the coin shop (a button).
    void ShowShopPanel() { ShowHideShopPanel(true); }
    /// Closes the coin shop (a button).
    void HideShopPanel() { ShowHideShopPanel(false); }
    /// Closes the panel that asks for more coins (a button).
    void HideMoreCoinsPanel();
    /// Goes back to the start menu through the loading scene.
    void ShowLoadingScene();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
