#include "game/core/LevelCatalogue.h"

#include "game/core/AsciiText.h"
#include "game/frontend/ItemUnlocks.h"

#include <algorithm>

namespace game {
namespace {

// The index after a name's position in an order (0 when the name is not in it); the order's
// size when the name is its last entry.
template <size_t N>
size_t IndexAfter(const std::array<std::string_view, N>& order, std::string_view name) {
    auto found = std::find(order.begin(), order.end(), name);
    return found == order.end() ? 0 : static_cast<size_t>(found - order.begin()) + 1;
}

}  // namespace

std::string_view LevelCatalogue::NextPlaceToUnlock(std::string_view sceneName) {
    auto entry = std::find_if(LevelDict.begin(), LevelDict.end(),
                              [&](const Entry& e) { return e.second == sceneName; });
    std::string_view place = entry == LevelDict.end() ? std::string_view() : entry->first;
    size_t next = IndexAfter(UnlockOrder, place);
    return next < UnlockOrder.size() ? UnlockOrder[next] : std::string_view();
}

std::string LevelCatalogue::PlaceItemId(std::string_view placeName) {
    return AsciiText::Lower(std::string(ItemUnlocks::PlacePrefix) + std::string(placeName));
}

std::string_view LevelCatalogue::NextScene(std::string_view sceneName) {
    size_t next = IndexAfter(SceneOrder, sceneName);
    return next < SceneOrder.size() ? SceneOrder[next] : std::string_view();
}

}  // namespace game
