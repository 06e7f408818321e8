/*
 * Fills two sets of marked points, coins first and then diamonds, by shuffling each parent's
 * children and using the front of the list, so no point gets two items.
 */
#include "game/core/CoinGemSpawner.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <utility>

namespace game {

std::vector<engine::Transform*> CoinGemSpawner::Shuffled(const engine::Transform& parent,
                                                         engine::Random& random) {
    std::vector<engine::Transform*> points = parent.children();
    const int n = static_cast<int>(points.size());
    // With 3 points, index 0 swaps with one of 0 to 2, index 1 with 1 or 2, and index 2 with
    // itself.
    for (int i = 0; i < n; ++i) std::swap(points[i], points[random.Range(i, n)]);
    return points;
}

void CoinGemSpawner::Start() {
    Spawn(CoinSpawnPointsParent, NumCoinsToSpawn, CoinPrefab);
    Spawn(DiamondSpawnPointsParent, NumDiamondsToSpawn, DiamondPrefab);
}

void CoinGemSpawner::Spawn(const engine::Handle<engine::Transform>& parent, int& count,
                           const std::string& prefab) {
    engine::Transform* points = parent.Get();
    if (!points) return;
    std::vector<engine::Transform*> order = Shuffled(*points, context().random);
    // The limit is written back to the public field: 20 coins on 12 points leaves 12, and a
    // negative count becomes 0.
    count = std::clamp(count, 0, static_cast<int>(order.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = scene().Instantiate(prefab, order[i]);
        if (made) made->transform().SetLocalPosition(glm::vec3(0));
    }
}

}  // namespace game
