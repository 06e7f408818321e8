#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace engine {

class LogCapture;
class Runtime;

/// The JSON summary printed at the end of a headless run: the scene's objects and components
/// by type, the log's warnings and errors, and the sections that installed subsystems add.
class RunSummary {
public:
    /// Adds a part of the summary (for example the level state).
    using Section = std::function<void(Runtime& runtime, nlohmann::json& summary)>;

    /// Adds a section, written after the engine's own fields.
    void AddSection(Section section) { sections_.push_back(std::move(section)); }
    /// Builds the summary of a run.
    nlohmann::json Build(Runtime& runtime, const LogCapture& log) const;

private:
    std::vector<Section> sections_;
};

}  // namespace engine
