#include "game/housebuilding/HouseItemUI.h"

#include "engine/core/GameExtensions.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/housebuilding/HouseItemForPurchase.h"

#include <fmt/format.h>

namespace game {
namespace {

// Shows or hides a price mark together with its own caption, if it has one.
void Show(const engine::Handle<engine::Image>& image, bool shown) {
    engine::Image* mark = image.Get();
    if (!mark) return;
    mark->SetEnabled(shown);
    if (auto* caption = mark->gameObject().GetComponent<engine::Text>()) caption->SetEnabled(shown);
}

}  // namespace

void HouseItemUI::Describe(engine::TypeBuilder& b) {
    b.Field("CoinsImage", &HouseItemUI::CoinsImage)
        .Field("DiamondImage", &HouseItemUI::DiamondImage)
        .Field("VideoImage", &HouseItemUI::VideoImage)
        .Field("PriceLabel", &HouseItemUI::PriceLabel)
        .Field("NameLabel", &HouseItemUI::NameLabel)
        .Operation("OnClick", &HouseItemUI::OnClick);
}

void HouseItemUI::ShowPrice(bool videoUnlock, int numCoins, int numDiamonds) {
    const bool inDiamonds = !videoUnlock && numDiamonds > 0;
    Show(DiamondImage, inDiamonds);
    Show(CoinsImage, !videoUnlock && numCoins > 0);
    Show(VideoImage, videoUnlock);
    if (engine::Text* label = PriceLabel.Get())
        label->SetText(videoUnlock ? std::string()
                                   : fmt::format("{}", inDiamonds ? numDiamonds : numCoins));
}

void HouseItemUI::ShowName(std::string_view itemName) {
    if (engine::Text* label = NameLabel.Get())
        label->SetText(engine::GameExtensions::SpaceBeforeCapitals(itemName));
}

void HouseItemUI::OnClick() {
    // The model is kept switched off in the list (it would be drawn in the room), so the
    // search includes inactive children.
    if (auto* model = gameObject().GetComponentInChildren<HouseItemForPurchase>(true))
        model->OnClick();
}

}  // namespace game
