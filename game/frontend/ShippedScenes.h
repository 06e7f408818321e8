#pragma once

#include <string_view>

namespace engine {
struct SceneContext;
}

namespace game {

/// Which scenes the game ships: the menu offers places that are not made yet, and says so
/// instead of starting a load that can only fail.
class ShippedScenes {
public:
    /// Whether a scene name names a scene file under content/scenes (logs one line when not).
    static bool Has(const engine::SceneContext& context, std::string_view sceneName);
    /// Whether a scene name names a scene file under content/scenes, without a word in the log.
    static bool Exists(const engine::SceneContext& context, std::string_view sceneName);
};

}  // namespace game
