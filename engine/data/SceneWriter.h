#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Scene;
class WriteContext;

/// Writes scenes and objects back as scene data; loading the result gives the same objects.
/// Fields equal to their defaults are left out, and prefab instances are written as references
/// to their prefab with their own name, activity and pose.
class SceneWriter {
public:
    /// The document of a whole scene.
    static nlohmann::json WriteScene(const Scene& scene);
    /// The document of one object and its subtree; references inside it are relative to it.
    static nlohmann::json WriteSubtree(const GameObject& root);

private:
    static nlohmann::json WriteObject(const GameObject& object, WriteContext& context);
};

}  // namespace engine
