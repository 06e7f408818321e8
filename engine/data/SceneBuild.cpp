/*
 * Builds a scene document in steps that a caller can spread out. The constructor checks the top
 * level and lists the entries of "objects", BuildNext builds one entry per call, and Finish
 * resolves references once the objects they may name exist. One ReadContext gathers the problems
 * of all these steps. The list points into the document, so the document must stay alive and
 * unchanged while entries are being built.
 */
#include "engine/data/SceneBuild.h"

#include "engine/core/Scene.h"
#include "engine/data/BuildGuards.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

// Members initialise in declaration order, so scene_ is set before context_ takes *scene_; the
// scene must not be null. document_ keeps its default, the address of owned_.
SceneBuild::SceneBuild(const ComponentRegistry& registry, const Resources* resources,
                       nlohmann::json document, const std::string& fileName,
                       std::unique_ptr<Scene> scene)
    : scene_(std::move(scene)),
      loader_(registry, resources),
      context_(fileName, *scene_, resources),
      owned_(std::move(document)) {
    ReadDocument();
}

SceneBuild::SceneBuild(const ComponentRegistry& registry, const Resources* resources,
                       const nlohmann::json* document, const std::string& fileName,
                       std::unique_ptr<Scene> scene)
    : scene_(std::move(scene)),
      loader_(registry, resources),
      context_(fileName, *scene_, resources),
      document_(document) {
    ReadDocument();
}

void SceneBuild::ReadDocument() {
    if (!document_->is_object()) {
        context_.Error("a scene file holds an object with \"objects\"");
        return;
    }
    for (const auto& [key, value] : document_->items()) {
        if (key == "settings") {
            if (value.is_object())
                scene_->SetSettings(value);
            else
                context_.Error("\"settings\" must be an object");
        } else if (key != "objects") {
            context_.Error(fmt::format("unknown key '{}'", key));
        }
    }
    auto objects = document_->find("objects");
    // Returning here leaves roots_ empty, so built() is true at once and the recorded problem
    // comes out through Finish.
    if (objects == document_->end() || !objects->is_array()) {
        context_.Error("\"objects\" must be an array of objects");
        return;
    }
    for (const nlohmann::json& spec : *objects) roots_.push_back(&spec);
}

SceneBuild::~SceneBuild() = default;

// Counts an object and its descendants: one with two children, one of which has a child, gives 4.
// A prefab instance counts as one, without the prefab's own objects.
int SceneBuild::CountObjects(const nlohmann::json& spec) {
    int count = 1;
    if (!spec.is_object()) return count;
    if (auto children = spec.find("children"); children != spec.end() && children->is_array())
        for (const nlohmann::json& child : *children) count += CountObjects(child);
    return count;
}

bool SceneBuild::BuildNext() {
    if (built()) return false;
    const nlohmann::json& spec = *roots_[next_++];
    {
        BuildingGuard building(*scene_);
        GuardConversions(
            context_, [&] { loader_.BuildObject(spec, *scene_, nullptr, {}, context_, 0, true); });
    }
    return true;
}

// Uses running totals: entries of 1, 3 and 4 objects give {0, 1, 4, 8}, so after two entries the
// share is 4/8 = 0.5.
float SceneBuild::share() const {
    // Counted on the first call only: a build that nobody watches does not walk the document
    // twice.
    if (objectsBefore_.empty()) {
        objectsBefore_.reserve(roots_.size() + 1);
        objectsBefore_.push_back(0);
        for (const nlohmann::json* spec : roots_)
            objectsBefore_.push_back(objectsBefore_.back() + CountObjects(*spec));
    }
    const int total = objectsBefore_.back();
    // No entries means a total of 0, which must not be divided by.
    if (total == 0) return built() ? 1.0f : 0.0f;
    return static_cast<float>(objectsBefore_[std::min(next_, roots_.size())]) /
           static_cast<float>(total);
}

std::vector<std::string> SceneBuild::Finish() {
    GuardConversions(context_, [&] { context_.ResolveReferences(); });
    return context_.Errors();
}

std::unique_ptr<Scene> SceneBuild::Complete(std::vector<std::string>& problems) {
    while (BuildNext()) {
    }
    problems = Finish();
    return problems.empty() ? TakeScene() : nullptr;
}

}  // namespace engine
