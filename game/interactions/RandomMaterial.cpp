/*
 * Picks one of several materials for a skinned mesh once, at start; with fewer than two materials
 * the mesh keeps its own.
 */
#include "game/interactions/RandomMaterial.h"

#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

void RandomMaterial::Start() {
    if (Materials.size() <= 1) return;
    auto* renderer = gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer) return;
    // The pick serves as an index, so Range must leave out its upper bound: three materials give
    // 0, 1 or 2.
    const int pick = context().random.Range(0, static_cast<int>(Materials.size()));
    renderer->material() = Materials[static_cast<size_t>(pick)];
}

}  // namespace game
