#pragma once

namespace engine {

class ComponentRegistry;
class Input;
class Random;
class Resources;
class SceneManager;
class Services;
class Time;

/// The engine services a scene's components reach: the clock, the random source, input,
/// resources, the component registry, the scene manager and the other process services.
struct SceneContext {
    /// The game clock.
    Time& time;
    /// The seeded random source.
    Random& random;
    /// Touches, keys and the on-screen controls.
    Input& input;
    /// Prefabs and other files under content/.
    Resources& resources;
    /// Every component type that scene data may name.
    const ComponentRegistry& registry;
    /// Loads other scenes.
    SceneManager& scenes;
    /// Other services by type.
    Services& services;
};

}  // namespace engine
