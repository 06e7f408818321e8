/*
 * Tracks the current place of a load for messages and holds object references back until their
 * targets exist. DeferReference stores the place with the path and callback, and ResolveReferences
 * restores it, so a late error still names the original field. A nested load has to call
 * HandSceneReferencesTo before ResolveReferences, or its "/" paths would be looked up before the
 * whole scene exists. WriteContext goes the other way, from objects to paths.
 */
#include "engine/data/ReadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace engine {

std::string ReadContext::Location() const {
    std::string location = file_;
    if (!object_.empty()) location += fmt::format(": object '{}'", object_);
    if (!component_.empty()) location += fmt::format(", component '{}'", component_);
    if (!field_.empty()) location += fmt::format(", field '{}'", field_);
    return location;
}

void ReadContext::Error(std::string_view message) {
    errors_.push_back(Location() + ": " + std::string(message));
}

void ReadContext::DeferReference(std::string path, std::function<std::string(GameObject&)> assign) {
    pending_.push_back({file_, std::move(path), object_, component_, field_, std::move(assign)});
}

bool ReadContext::ResourceExists(std::string_view path) const {
    return resources_ && resources_->Exists(path);
}

std::string ReadContext::PushIndex(size_t index) {
    // The old name is returned for PopIndex, so nested lists build up and unwind: "items" becomes
    // "items[2]", then "items[2][0]".
    std::string saved = field_;
    field_ += "[" + std::to_string(index) + "]";
    return saved;
}

void ReadContext::ResolveReferences() {
    // Taken out before the loop, so a reference deferred by a callback goes into pending_ and not
    // into the vector being walked. It then waits for another call.
    std::vector<PendingReference> pending = std::move(pending_);
    pending_.clear();
    // References handed over by a nested load carry that load's file name, so this load's own name
    // is put back afterwards.
    const std::string ownFile = file_;
    for (PendingReference& reference : pending) {
        file_ = reference.file;
        object_ = reference.object;
        component_ = reference.component;
        field_ = reference.field;
        GameObject* target = reference.path.starts_with('/')
                                 ? scene_.FindByPath(std::string_view(reference.path).substr(1))
                                 : ResolveObjectPath(*roots_, reference.path);
        if (!target) {
            Error(fmt::format("no object at path '{}'", reference.path));
            continue;
        }
        std::string problem = reference.assign(*target);
        if (!problem.empty()) Error(problem);
    }
    file_ = ownFile;
    object_.clear();
    component_.clear();
    field_.clear();
}

void ReadContext::HandSceneReferencesTo(ReadContext& outer) {
    // Relative references stay in front and own marks the first "/" one. The stable partition
    // keeps the order within both groups, and so the order of their errors.
    const auto own = std::stable_partition(pending_.begin(), pending_.end(), [](const auto& r) {
        return !r.path.starts_with('/');
    });
    std::move(own, pending_.end(), std::back_inserter(outer.pending_));
    pending_.erase(own, pending_.end());
}

void ReadContext::TakeErrors(ReadContext& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
    other.errors_.clear();
}

std::string WriteContext::PathOf(const GameObject& object) const {
    std::string path = ObjectPathOf(roots_, object);
    // Empty here means the object is outside the roots; the result stays empty if the scene's
    // roots do not reach it either.
    if (!path.empty()) return path;
    std::vector<GameObject*> sceneRoots = object.scene().RootObjects();
    std::string absolute = ObjectPathOf({sceneRoots.begin(), sceneRoots.end()}, object);
    return absolute.empty() ? absolute : "/" + absolute;
}

}  // namespace engine
