#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Resources;
class Scene;

/// The state of one scene or prefab load that field readers report to: where in the file the
/// reader is (for error messages), references to resolve once every object exists, and access to
/// resources.
class ReadContext {
public:
    /// A load of a named file into a scene, with resources for asset checks (may be null).
    ReadContext(std::string file, Scene& scene, const Resources* resources)
        : file_(std::move(file)), scene_(scene), resources_(resources) {}

    /// Reports a problem at the current place in the file.
    void Error(std::string_view message);
    /// Whether any problem was reported.
    bool HasErrors() const { return !errors_.empty(); }
    /// The problems reported, each naming file, object path and field.
    const std::vector<std::string>& Errors() const { return errors_; }

    /// Resolves an object path once all objects exist, then hands the object to assign, which
    /// returns an error text or an empty string. A path starting with "/" starts at the scene's
    /// roots; any other path starts at the roots of this file.
    void DeferReference(std::string path, std::function<std::string(GameObject&)> assign);
    /// Whether a resource exists at a path under the content folder.
    bool ResourceExists(std::string_view path) const;
    /// The resources of this load (may be null in tests that load without content).
    const Resources* resources() const { return resources_; }

    /// The file being read.
    const std::string& file() const { return file_; }
    /// Sets the object path that messages name.
    void SetObject(std::string path) {
        object_ = std::move(path);
        component_.clear();
        field_.clear();
    }
    /// Sets the component type that messages name.
    void SetComponent(std::string type) {
        component_ = std::move(type);
        field_.clear();
    }
    /// Sets the field that messages name.
    void SetField(std::string field) { field_ = std::move(field); }
    /// Appends an element index to the field that messages name, for the lifetime of the guard.
    std::string PushIndex(size_t index);
    /// Restores the field name saved by PushIndex.
    void PopIndex(std::string saved) { field_ = std::move(saved); }
    /// Adds a top-level object of this file, one of the objects that relative paths start from.
    void AddRoot(GameObject& root) { roots_->push_back(&root); }
    /// Moves the reported problems of another load (a nested prefab) into this one.
    void TakeErrors(ReadContext& other);
    /// Resolves every deferred reference, reporting the ones that name no object.
    void ResolveReferences();
    /// Moves the references that start at the scene's roots ("/...") to an enclosing load, which
    /// resolves them once the whole scene exists: a nested prefab may name objects read after it.
    void HandSceneReferencesTo(ReadContext& outer);

private:
    struct PendingReference {
        std::string file;
        std::string path;
        std::string object, component, field;
        std::function<std::string(GameObject&)> assign;
    };

    std::string Location() const;

    std::string file_;
    Scene& scene_;
    const Resources* resources_;
    std::string object_, component_, field_;
    std::shared_ptr<std::vector<GameObject*>> roots_ = std::make_shared<std::vector<GameObject*>>();
    std::vector<PendingReference> pending_;
    std::vector<std::string> errors_;
};

/// The state of one save: the objects that reference paths are written relative to.
class WriteContext {
public:
    /// A save whose paths start at the given roots.
    explicit WriteContext(std::vector<const GameObject*> roots) : roots_(std::move(roots)) {}
    /// The path of an object from the roots; "/" and its path in its scene when it lies outside
    /// them.
    std::string PathOf(const GameObject& object) const;

private:
    std::vector<const GameObject*> roots_;
};

}  // namespace engine
