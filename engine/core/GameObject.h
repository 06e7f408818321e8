#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

/// A thing in a scene: a name, tag, layer and active flag, a transform and its components.
class GameObject : public Object {
public:
    /// An object in a scene; scenes create objects, so use Scene::CreateGameObject.
    GameObject(Scene& scene, std::string objectName);
    ~GameObject() override;

    /// The object's name (not unique).
    std::string name;
    /// The tag that lookups by tag compare.
    std::string tag = "Untagged";
    /// Physics and camera layer, 0 to 31.
    int layer = 0;

    /// The object's transform.
    Transform& transform() { return transform_; }
    /// The object's transform.
    const Transform& transform() const { return transform_; }
    /// The scene the object lives in.
    Scene& scene() const { return scene_; }

    /// The object's own active flag (as last requested: changes inside a frame apply at its end).
    bool activeSelf() const { return pendingActive_.value_or(activeSelf_); }
    /// Whether the object and all its parents are active (as applied).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Requests activation or deactivation; inside a frame it takes effect at the end of it.
    void SetActive(bool active);
    /// Whether the object's tag equals a text.
    bool CompareTag(std::string_view otherTag) const { return tag == otherTag; }
    /// Whether Destroy was requested for the object (it goes at the end of the frame).
    bool IsBeingDestroyed() const { return destroyRequested_; }

    /// Attaches a new component of a described class.
    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& result = *component;
        Attach(std::move(component), ComponentType::Of<T>());
        return result;
    }
    /// Attaches a component made from a type description.
    Component& AddComponent(const ComponentType& type);
    /// The first component of a class (or a subclass), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* match = As<T>(*component); match && !component->destroyRequested_)
                return match;
        return nullptr;
    }
    /// Every component of a class (or a subclass).
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_)
            if (T* match = As<T>(*component); match && !component->destroyRequested_)
                result.push_back(match);
        return result;
    }
    /// The first component of a class on this object or its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    /// Every component of a class on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    /// The first component of a class on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    /// All attached components in order.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls a named operation on every component that has it; nothing if none does.
    void SendMessage(std::string_view operation, const Variant& argument = {}) const;
    /// Sends a message to this object and every descendant.
    void BroadcastMessage(std::string_view operation, const Variant& argument = {}) const;

    /// The prefab this object was made from, for saving (empty if none).
    std::string prefabSource;
    /// The field overrides its scene data gave the prefab instance, for saving (null if none).
    std::shared_ptr<const nlohmann::json> prefabOverrides;
    /// How many of a prefab instance's first components and children its prefab made; the scene
    /// data may add more, which a save keeps beside the prefab reference.
    std::size_t prefabComponents = 0, prefabChildren = 0;

private:
    // The component as a T, or nullptr. A final class is told by its type description, which is
    // cheaper than a cast and finds the same components, since nothing derives from it.
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>)
            return &component.type() == &ComponentType::Of<T>() ? static_cast<T*>(&component)
                                                                 : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* own : GetComponents<T>()) out.push_back(own);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    Scene& scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the scene awakens the object
    std::optional<bool> pendingActive_;
    bool destroyRequested_ = false;
};

}  // namespace engine
