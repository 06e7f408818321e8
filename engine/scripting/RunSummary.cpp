/*
 * Gathers the state of the runtime and the captured log into one JSON object, only reading the
 * scene. Without an active scene the name is empty and the counts are zero, so the fields are
 * present either way.
 */
#include "engine/scripting/RunSummary.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <map>

namespace engine {

nlohmann::json RunSummary::Build(Runtime& runtime, const LogCapture& log) const {
    nlohmann::json summary;
    Scene* scene = runtime.activeScene();
    summary["scene"] = scene ? scene->name() : "";
    summary["frames"] = runtime.time().frameCount();
    summary["gameSeconds"] = runtime.time().time();
    std::map<std::string, int> components;
    size_t objects = 0;
    if (scene) {
        for (const auto& object : scene->AllObjects()) {
            ++objects;
            for (const auto& component : object->components()) ++components[component->type().name];
        }
    }
    summary["objects"] = objects;
    summary["components"] = components;
    // Made as arrays from the start, since a default JSON value with nothing added would print as
    // null instead of [].
    nlohmann::json warnings = nlohmann::json::array();
    nlohmann::json errors = nlohmann::json::array();
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    }
    summary["warnings"] = std::move(warnings);
    summary["errors"] = std::move(errors);
    // Sections run last, in the order they were added, and get the summary itself, so one can read
    // or overwrite the fields above.
    for (const Section& section : sections_) section(runtime, summary);
    return summary;
}

}  // namespace engine
