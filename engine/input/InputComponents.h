#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the on-screen joystick and button kit.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace engine
