#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the jumping mini-game's component types.
void RegisterJumpComponents(engine::ComponentRegistry& registry);
/// Adds the jumping mini-game's run to the headless summary.
void InstallJump(engine::Runtime& runtime);

}  // namespace game
