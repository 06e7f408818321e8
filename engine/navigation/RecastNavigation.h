#pragma once

#include <memory>

namespace engine {

class NavigationWorld;
class Scene;

/// The navigation world of a scene, built with Recast and queried with Detour.
std::unique_ptr<NavigationWorld> MakeRecastNavigation(Scene& scene);

}  // namespace engine
