#include "game/housebuilding/HouseItemUI.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/housebuilding/HouseItemForPurchase.h"

#include <fmt/format.h>

namespace game {
namespace {

void Show(const engine::Handle<engine::Image>& image, bool shown) {
    if (engine::Image* each = image.Get()) each->SetEnabled(shown);
}

}  // namespace

void HouseItemUI::Describe(engine::TypeBuilder& b) {
    b.Field("CoinsImage", &HouseItemUI::CoinsImage)
        .Field("DiamondImage", &HouseItemUI::DiamondImage)
        .Field("VideoImage", &HouseItemUI::VideoImage)
        .Field("PriceLabel", &HouseItemUI::PriceLabel)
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

void HouseItemUI::OnClick() {
    if (HouseItemForPurchase* model = gameObject().GetComponentInChildren<HouseItemForPurchase>())
        model->OnClick();
}

}  // namespace game
