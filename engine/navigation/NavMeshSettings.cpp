/*
 * Starts from the default settings, overwrites those that the scene's "navigation" entry gives as
 * usable numbers, and then limits the results to values the mesh build can work with. One bad
 * value is logged and leaves the other keys unaffected.
 */
#include "engine/navigation/NavMeshSettings.h"

#include "engine/core/Log.h"
#include "engine/data/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace engine {

NavMeshSettings NavMeshSettings::Read(const nlohmann::json& sceneSettings) {
    NavMeshSettings settings;
    auto navigation = sceneSettings.find("navigation");
    if (navigation == sceneSettings.end()) return settings;
    std::pair<const char*, float*> keys[] = {
        {"cellSize", &settings.cellSize},       {"cellHeight", &settings.cellHeight},
        {"agentRadius", &settings.agentRadius}, {"agentHeight", &settings.agentHeight},
        {"maxClimb", &settings.maxClimb},       {"maxSlope", &settings.maxSlope}};
    for (auto [key, target] : keys) {
        auto value = navigation->find(key);
        if (value == navigation->end()) continue;
        // Zero is accepted here, since a radius or climb of 0 is usable; the cell sizes get their
        // own lower limit below.
        if (std::optional<float> number = JsonNumber::Float(*value); number && *number >= 0)
            *target = *number;
        else
            Log::Errorf(
                "Scene navigation setting \"{}\" must be a number of at least 0, got {}; "
                "using {}",
                key, value->dump(), *target);
    }
    // The build divides by both cell sizes, so a 0 becomes 0.01. The negated comparison catches
    // NaN too.
    if (!(settings.cellSize > 0.01f)) settings.cellSize = 0.01f;
    if (!(settings.cellHeight > 0.01f)) settings.cellHeight = 0.01f;
    if (settings.maxSlope > 89) settings.maxSlope = 89;
    return settings;
}

}  // namespace engine
