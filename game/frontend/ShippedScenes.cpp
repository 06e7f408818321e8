/*
 * Tells whether a scene has its JSON file among the resources; Has relies on Exists and adds the
 * warning.
 */
#include "game/frontend/ShippedScenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/data/Resources.h"
#include "engine/runtime/SceneManager.h"

#include <fmt/format.h>

namespace game {

bool ShippedScenes::Exists(const engine::SceneContext& context, std::string_view sceneName) {
    // The name is checked first, so an invalid one never reaches the path; "Farm" looks for
    // scenes/Farm.json.
    return engine::SceneManager::IsValidSceneName(sceneName) &&
           context.resources.Exists(fmt::format("scenes/{}.json", sceneName));
}

bool ShippedScenes::Has(const engine::SceneContext& context, std::string_view sceneName) {
    if (Exists(context, sceneName)) return true;
    engine::Log::Warningf("Scene {} is not shipped yet", sceneName);
    return false;
}

}  // namespace game
