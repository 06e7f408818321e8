#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

/// Registers the navigation component types.
void RegisterNavigationComponents(ComponentRegistry& registry);
/// Gives every new scene a navigation mesh built with Recast.
void InstallNavigation(Runtime& runtime);

}  // namespace engine
