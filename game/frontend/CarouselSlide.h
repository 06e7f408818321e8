#pragma once

#include <vector>

namespace engine {
class GameObject;
class TweenManager;
}  // namespace engine

namespace game {

/// The slide of the menu's carousels: the shown item slides out to one side and the next one
/// comes in from the other.
class CarouselSlide {
public:
    /// Slides items[index] to x = moveToX (direction +1) or -moveToX (direction -1) over moveTime,
    /// puts the neighbour in that direction (wrapping round) on the other side and slides it to
    /// x = 0; the old item stays where it slid to. Returns the new index.
    static int Step(engine::TweenManager& tweens, const std::vector<engine::GameObject*>& items,
                    int index, int direction, float moveTime, float moveToX);
};

}  // namespace game
