/*
 * Holds the part of a physics world that does not depend on the engine behind it: segment casts
 * built on the virtual Raycast, the layer collision matrix, the scene's physics settings and
 * collider serial numbers. Layer pairs from the settings go through the same IgnoreLayerCollision
 * that game code calls, so both get the same range check.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/data/JsonNumber.h"
#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace engine {

std::optional<RaycastHit> PhysicsWorld::Linecast(glm::vec3 start, glm::vec3 end, int layerMask,
                                                 bool hitTriggers) {
    glm::vec3 span = end - start;
    float length = glm::length(span);
    // Written as a negated test so that a NaN length is turned away along with zero; either would
    // spoil the division below. A segment from (0, 0, 0) to (0, 0, 5) becomes direction (0, 0, 1)
    // with maximum distance 5.
    if (!(length > 0)) return std::nullopt;
    return Raycast(start, span / length, length, layerMask, hitTriggers);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The layers serve as array index and shift count, so both must lie within the 32 rows and 32
    // bits.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Warningf("IgnoreLayerCollision: layers {} and {} must be 0 to 31", layerA, layerB);
        return;
    }
    // LayersCollide reads only the row of its first layer, so both rows must change together.
    // Ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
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
        std::optional<float> axes[3];
        if (g->is_array() && g->size() == 3)
            for (size_t i = 0; i < 3; ++i) axes[i] = JsonNumber::Float((*g)[i]);
        // Gravity is replaced only when all three axes are numbers; otherwise the previous vector
        // stays whole.
        if (axes[0] && axes[1] && axes[2])
            gravity_ = {*axes[0], *axes[1], *axes[2]};
        else
            Log::Errorf("Scene physics setting \"gravity\" must be [x, y, z], got {}", g->dump());
    }
    if (auto pairs = physics->find("ignoreLayerCollisions"); pairs != physics->end()) {
        for (const nlohmann::json& pair : pairs->is_array() ? *pairs : nlohmann::json::array()) {
            std::optional<int> a = pair.is_array() && pair.size() == 2
                                       ? JsonNumber::Int32(pair[0])
                                       : std::nullopt;
            // The second element is read only when a is set, which already proves that the entry
            // is an array of two.
            std::optional<int> b = a ? JsonNumber::Int32(pair[1]) : std::nullopt;
            if (a && b)
                IgnoreLayerCollision(*a, *b);
            else
                Log::Errorf(
                    "Scene physics setting \"ignoreLayerCollisions\": {} is not a layer "
                    "pair [a, b]",
                    pair.dump());
        }
    }
}

void PhysicsWorld::AssignSerial(Collider& collider) {
    // Serial 0 means not yet numbered, which is why nextSerial_ starts at 1. A collider keeps its
    // first number however often this is called.
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
}

}  // namespace engine
