#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;
class ObjectMembers;
class ReadContext;
class Resources;
class Scene;
class Transform;

/// Builds objects from scene data. Scene files hold {"objects": [...], "settings": {...}}; a
/// prefab file holds one object; an instance of it may set fields of the prefab's components with
/// "overrides": {"Child/Path" or "": {"Type": {"field": value}}}. Every field is checked: problems
/// are collected with the file, the object path and the field, and a build with problems leaves
/// nothing behind.
class SceneLoader {
public:
    /// A loader for the registered component types, with resources for prefabs (may be null).
    SceneLoader(const ComponentRegistry& registry, const Resources* resources)
        : registry_(registry), resources_(resources) {}

    /// Builds a prefab instance, asleep, under a parent; nullptr (problems logged) on failure.
    GameObject* InstantiatePrefab(std::string_view prefabPath, Scene& scene, Transform* parent);
    /// Builds one object document, asleep, under a parent; nullptr (problems logged) on failure.
    GameObject* BuildSubtree(const nlohmann::json& objectDocument, const std::string& fileName,
                             Scene& scene, Transform* parent);

private:
    friend class SceneBuild;

    GameObject* BuildObject(const nlohmann::json& spec, Scene& scene, Transform* parent,
                            const std::string& parentPath, ReadContext& context, int depth,
                            bool isRoot);
    GameObject* BuildPrefabInstance(const nlohmann::json& spec, Scene& scene, Transform* parent,
                                    const std::string& path, ReadContext& context, int depth);
    void ReadObjectSettings(const ObjectMembers& members, GameObject& object, ReadContext& context);
    void ReadComponents(const nlohmann::json& list, GameObject& object, ReadContext& context);
    void ReadOverrides(const nlohmann::json& overrides, GameObject& instance,
                       const std::string& path, ReadContext& context);
    void ReadChildren(const nlohmann::json& list, Scene& scene, GameObject& object,
                      const std::string& path, ReadContext& context, int depth);
    GameObject* Finish(GameObject* root, Scene& scene, ReadContext& context);

    const ComponentRegistry& registry_;
    const Resources* resources_;
};

}  // namespace engine
