#pragma once

#include "engine/core/Scene.h"
#include "engine/data/ReadContext.h"

#include <nlohmann/json.hpp>

namespace engine {

/// Keeps a scene in building mode for the lifetime of the guard, so new objects stay asleep,
/// also when building stops early.
class BuildingGuard {
public:
    /// Starts building mode.
    explicit BuildingGuard(Scene& scene) : scene_(scene) { scene_.SetBuilding(true); }
    ~BuildingGuard() { scene_.SetBuilding(false); }
    BuildingGuard(const BuildingGuard&) = delete;
    BuildingGuard& operator=(const BuildingGuard&) = delete;

private:
    Scene& scene_;
};

/// Runs a build step so that any conversion the field readers did not check still ends as an
/// error of the file, never as an exception out of the loader.
template <class F>
void GuardConversions(ReadContext& context, F build) {
    try {
        build();
    } catch (const nlohmann::json::exception& problem) {
        context.Error(problem.what());
    }
}

}  // namespace engine
