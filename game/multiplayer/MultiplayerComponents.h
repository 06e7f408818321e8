#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the multiplayer components: the scene setup, the networked view and the pet's
/// match component.
void RegisterMultiplayerComponents(engine::ComponentRegistry& registry);
/// Installs the connection to the room server, delivered between frames, and adds the room's
/// players and scores to the run summary.
void InstallMultiplayer(engine::Runtime& runtime);

}  // namespace game
