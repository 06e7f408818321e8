#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

std::optional<RaycastHit> PhysicsWorld::Linecast(glm::vec3 start, glm::vec3 end, int layerMask,
                                                 bool hitTriggers) {
    glm::vec3 span = end - start;
    float length = glm::length(span);
    if (!(length > 0)) return std::nullopt;
    return Raycast(start, span / length, length, layerMask, hitTriggers);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Warningf("IgnoreLayerCollision: layers {} and {} must be 0 to 31", layerA, layerB);
        return;
    }
    for (auto [from, to] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}}) {
        if (ignore)
            collisionMatrix_[from] &= ~(1u << to);
        else
            collisionMatrix_[from] |= 1u << to;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

void PhysicsWorld::ReadSettings(const nlohmann::json& sceneSettings) {
    auto physics = sceneSettings.find("physics");
    if (physics == sceneSettings.end()) return;
    if (auto g = physics->find("gravity"); g != physics->end()) {
        if (g->is_array() && g->size() == 3 && (*g)[0].is_number() && (*g)[1].is_number() &&
            (*g)[2].is_number())
            gravity_ = {(*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>()};
        else
            Log::Errorf("Scene physics setting \"gravity\" must be [x, y, z], got {}", g->dump());
    }
    if (auto pairs = physics->find("ignoreLayerCollisions"); pairs != physics->end()) {
        for (const nlohmann::json& pair : pairs->is_array() ? *pairs : nlohmann::json::array()) {
            if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                pair[1].is_number_integer())
                IgnoreLayerCollision(pair[0].get<int>(), pair[1].get<int>());
            else
                Log::Errorf(
                    "Scene physics setting \"ignoreLayerCollisions\": {} is not a layer "
                    "pair [a, b]",
                    pair.dump());
        }
    }
}

void PhysicsWorld::AssignSerial(Collider& collider) {
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
}

}  // namespace engine
