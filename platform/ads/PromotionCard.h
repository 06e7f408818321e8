#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace platform {

/// One of the game's own promotions that the desktop shows as an advert: a place, a pet or a
/// mini-game of the game.
struct PromotionCard {
    /// The headline.
    std::string title;
    /// The line below it.
    std::string text;

    /// The cards of content/adverts/cards.json ([{"title", "text"}]); one plain card when the
    /// file is missing or malformed (logged).
    static std::vector<PromotionCard> Load(const engine::Resources& resources);
};

}  // namespace platform
