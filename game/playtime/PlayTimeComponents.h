#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the play-time scene's components: the cat and the toys.
void RegisterPlayTimeComponents(engine::ComponentRegistry& registry);
/// Adds the play-time visit to the run summary.
void InstallPlayTime(engine::Runtime& runtime);

}  // namespace game
