#pragma once

// Builds and starts a scene from a JSON document on a runtime with the engine's real adapters,
// for benchmarks that measure the engine against bare library calls.

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

namespace bench_support {

/// A runtime running one scene built from a document.
inline std::unique_ptr<engine::Runtime> RunScene(const nlohmann::json& document) {
    auto runtime =
        std::make_unique<engine::Runtime>(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1});
    engine::InstallEngine(*runtime);
    std::vector<std::string> problems;
    auto scene = runtime->BuildScene("Bench", document, "bench scene", problems);
    if (!scene) throw std::runtime_error(problems.empty() ? "scene failed" : problems.front());
    runtime->scenes().Activate(std::move(scene));
    return runtime;
}

/// A scene object with a position and components.
inline nlohmann::json Object(const std::string& name, glm::vec3 position,
                             nlohmann::json components) {
    return {{"name", name},
            {"position", {position.x, position.y, position.z}},
            {"components", std::move(components)}};
}

}  // namespace bench_support
