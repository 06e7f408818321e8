#pragma once

#include "engine/data/ReadContext.h"
#include "engine/data/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A scene document built into a new scene one top-level object at a time, so a load can be
/// spread over frames. The scene stays asleep; Finish resolves the references between objects.
class SceneBuild {
public:
    /// A build of a document (kept by the build) into an empty scene it owns.
    SceneBuild(const ComponentRegistry& registry, const Resources* resources,
               nlohmann::json document, const std::string& fileName, std::unique_ptr<Scene> scene);
    /// A build that reads a document the caller keeps alive until the build is done, sparing
    /// the copy of a large document.
    SceneBuild(const ComponentRegistry& registry, const Resources* resources,
               const nlohmann::json* document, const std::string& fileName,
               std::unique_ptr<Scene> scene);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    /// Builds the next top-level object with its subtree; false when nothing was left to build.
    bool BuildNext();
    /// Whether every top-level object has been built (or the document cannot be built).
    bool built() const { return next_ >= roots_.size(); }
    /// The share of the document's objects built so far, from 0 to 1.
    float share() const;
    /// Resolves references once everything is built; the problems found (none on success).
    std::vector<std::string> Finish();
    /// Hands over the scene (after Finish).
    std::unique_ptr<Scene> TakeScene() { return std::move(scene_); }
    /// Builds what is left and finishes: the scene, or nullptr with the problems filled in.
    std::unique_ptr<Scene> Complete(std::vector<std::string>& problems);

private:
    static int CountObjects(const nlohmann::json& spec);
    void ReadDocument();

    std::unique_ptr<Scene> scene_;
    SceneLoader loader_;
    ReadContext context_;
    nlohmann::json owned_;
    const nlohmann::json* document_ = &owned_;
    std::vector<const nlohmann::json*> roots_;
    size_t next_ = 0;
    // Objects in the top-level entries before each one (and in all of them, last), once counted.
    mutable std::vector<int> objectsBefore_;
};

}  // namespace engine
