/*
 * Turns the card document into a list that holds at least one card, logging whatever it cannot
 * use.
 */
#include "platform/ads/PromotionCard.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace platform {

std::vector<PromotionCard> PromotionCard::Load(const engine::Resources& resources) {
    std::vector<PromotionCard> cards;
    std::string problem;
    const nlohmann::json* document = resources.LoadJson("adverts/cards", &problem);
    if (document && document->is_array()) {
        for (const nlohmann::json& card : *document) {
            // An entry that is not an object gets end() for both fields and so falls through to
            // the warning; the remaining cards still load.
            auto title = card.is_object() ? card.find("title") : card.end();
            auto text = card.is_object() ? card.find("text") : card.end();
            if (title != card.end() && title->is_string() && text != card.end() &&
                text->is_string())
                cards.push_back({title->get<std::string>(), text->get<std::string>()});
            else
                engine::Log::Warning("adverts/cards.json: a card needs a \"title\" and a \"text\"");
        }
    } else {
        // An empty problem here means the document loaded but was not an array.
        engine::Log::Warning(problem.empty() ? "adverts/cards.json: expected an array of cards"
                                             : problem);
    }
    // This also covers an array that is empty or has no usable card.
    if (cards.empty()) cards.push_back({"Draventa", "More mischief awaits in every place!"});
    return cards;
}

}  // namespace platform
