#include "game/housebuilding/HouseChildren.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <vector>

namespace game {

void HouseChildren::DestroyAll(engine::Scene& scene, engine::Transform* parent) {
    if (!parent) return;
    // A copy: destruction is deferred, but the loop must not depend on that.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) scene.Destroy(child->gameObject());
}

}  // namespace game
