#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One entry of the furniture list: the price marks of a model that is not owned yet, and the
/// button that buys or places it.
class HouseItemUI : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HouseItemUI";

    /// Shown when the price is in coins.
    engine::Handle<engine::Image> CoinsImage;
    /// Shown when the price is in diamonds.
    engine::Handle<engine::Image> DiamondImage;
    /// Shown when a rewarded advert unlocks the model.
    engine::Handle<engine::Image> VideoImage;
    /// The price.
    engine::Handle<engine::Text> PriceLabel;
    /// The model's display name (optional).
    engine::Handle<engine::Text> NameLabel;

    /// Shows the advert mark, or the diamond price when there is one and the coin price if not.
    void ShowPrice(bool videoUnlock, int numCoins, int numDiamonds);
    /// Shows the model's name as words ("SofaBlue" as "Sofa blue").
    void ShowName(std::string_view itemName);
    /// Buys or places the entry's model, as a tap on the model does.
    void OnClick();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
