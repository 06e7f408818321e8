#pragma once

#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

/// The text labels that multiplayer scenes provide by name; a scene without one skips it.
struct SceneLabel {
    /// Writes a text into the label of the first active object with the name; whether it exists.
    static bool Set(const engine::Scene& scene, std::string_view name, std::string text);
};

}  // namespace game
