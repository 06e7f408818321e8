#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// A running scene built from inline JSON for component tests, stepped at the fixed step with a
/// fixed seed. The engine's and the game's component types are registered, plus any that the
/// test adds.
class SceneHarness {
public:
    /// Options of a harness.
    struct Options {
        /// Registers test-only component types.
        std::function<void(engine::ComponentRegistry&)> registerTypes;
        /// Seed of the random source.
        uint64_t seed = 1;
        /// Installs the game's services and systems (off: bare engine core only).
        bool installGame = true;
        /// The content folder that prefabs and other resources come from.
        std::string contentRoot = DRAVENTA_CONTENT_DIR;
        /// Name of the built scene (some components work only in named places).
        std::string sceneName = "Test";
        /// Memory of the device in megabytes, set before the scene's objects awaken.
        int memoryMb = 4096;
    };

    /// Options for a bare engine: the engine's types and systems without the game.
    static Options EngineOnly() {
        Options options;
        options.installGame = false;
        return options;
    }

    /// Builds and starts a scene from JSON text; a scene with problems fails the test.
    explicit SceneHarness(std::string_view sceneJson);
    /// Builds and starts a scene from JSON text with options.
    SceneHarness(std::string_view sceneJson, Options options);

    /// The engine.
    engine::Runtime& runtime() { return runtime_; }
    /// The running scene.
    engine::Scene& scene() { return *runtime_.activeScene(); }
    /// The object at a path from the roots (fails the test when there is none).
    engine::GameObject& Object(std::string_view path);
    /// The first component of a class on the object at a path (fails the test when there is none).
    template <class T>
    T& Get(std::string_view path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) Fail("no such component on " + std::string(path));
        return *component;
    }
    /// Runs frames of one fixed step each.
    void Step(int frames = 1);
    /// Runs frames of one fixed step each for a span of game seconds.
    void RunSeconds(float seconds);

    /// One fixed step, the frame length the harness uses.
    static constexpr float kFrame = 0.02f;

private:
    [[noreturn]] static void Fail(const std::string& message);

    engine::Runtime runtime_;
};

/// The problems of building a scene from JSON text with the game's types and any test types
/// (empty when it builds).
std::vector<std::string> SceneProblems(
    std::string_view sceneJson,
    const std::function<void(engine::ComponentRegistry&)>& registerTypes = {});

}  // namespace testing_support
