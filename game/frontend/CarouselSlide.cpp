/*
 * Moves a carousel one step by sliding the current item out sideways and the next one in from the
 * opposite side.
 */
#include "game/frontend/CarouselSlide.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game {

int CarouselSlide::Step(engine::TweenManager& tweens, const std::vector<engine::GameObject*>& items,
                        int index, int direction, float moveTime, float moveToX) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return 0;
    const float side = direction > 0 ? moveToX : -moveToX;
    if (index >= 0 && index < count && items[index]) {
        engine::Transform& current = items[index]->transform();
        const glm::vec3 at = current.localPosition();
        tweens.MoveLocal(current, {side, at.y, at.z}, moveTime);
    }
    // The second addition brings a negative remainder back into range: with 5 items, index 0 and
    // direction -1 give -1, then 4.
    const int next = ((index + direction) % count + count) % count;
    engine::GameObject* item = items[next];
    if (!item) return next;
    item->SetActive(true);
    engine::Transform& incoming = item->transform();
    const glm::vec3 at = incoming.localPosition();
    engine::TweenManager* manager = &tweens;
    engine::Transform* target = &incoming;
    // The near-instant move puts the item at its starting side; the real slide waits for its
    // completion so that the two don't compete.
    tweens.MoveLocal(incoming, {-side, at.y, at.z}, 0.01f)
        .OnComplete([manager, target, at, moveTime] {
            manager->MoveLocal(*target, {0, at.y, at.z}, moveTime);
        });
    return next;
}

}  // namespace game
