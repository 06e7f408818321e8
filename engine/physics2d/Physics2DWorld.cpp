/*
 * Holds what 2D worlds share whatever the engine behind them: reading gravity and numbering
 * colliders.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"

#include <nlohmann/json.hpp>

namespace engine {

void Physics2DWorld::ReadSettings(const nlohmann::json& sceneSettings) {
    // A missing key silently keeps the current gravity; a malformed value does too, but is logged.
    auto physics = sceneSettings.find("physics2d");
    if (physics == sceneSettings.end()) return;
    auto g = physics->find("gravity");
    if (g == physics->end()) return;
    if (g->is_array() && g->size() == 2 && (*g)[0].is_number() && (*g)[1].is_number())
        gravity_ = {(*g)[0].get<float>(), (*g)[1].get<float>()};
    else
        Log::Errorf("Scene physics2d setting \"gravity\" must be [x, y], got {}", g->dump());
}

void Physics2DWorld::AssignSerial(Collider2D& collider) {
    // Zero means not numbered yet, so a rebuild keeps the old number.
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
}

}  // namespace engine
