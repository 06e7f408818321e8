#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/core/SceneSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One loaded scene: its objects, their frame dispatch, scheduled calls, routines, tweens and
/// per-scene systems. Destruction is always queued and takes effect at the end of the frame (or
/// at an explicit flush); activation changes asked for while the scene is running its callbacks
/// take effect at the end of the frame; objects created during a frame start updating in the
/// next one.
class Scene {
public:
    /// An empty scene using a context's services.
    Scene(std::string sceneName, SceneContext& context);
    /// Destroys every object, calling OnDestroy on awoken components.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's name (its file name without extension).
    const std::string& name() const { return name_; }
    /// The engine services.
    SceneContext& context() const { return context_; }
    /// Scene-wide settings from the scene file (for systems such as navigation).
    const nlohmann::json& settings() const { return settings_; }
    /// Replaces the scene-wide settings.
    void SetSettings(nlohmann::json settings) { settings_ = std::move(settings); }

    /// Makes an object, as a root or under a parent; it is active at once in a running scene.
    GameObject& CreateGameObject(std::string objectName, Transform* parent = nullptr);
    /// Instantiates a prefab by resource path; nullptr (with a logged error) when it fails.
    GameObject* Instantiate(std::string_view prefabPath, Transform* parent = nullptr);
    /// Instantiates a prefab at a world position and rotation.
    GameObject* Instantiate(std::string_view prefabPath, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);
    /// Copies an object and its subtree (through its scene data); nullptr on failure.
    GameObject* Clone(const GameObject& original, Transform* parent = nullptr);
    /// Queues an object and its subtree for destruction (now, or after a delay in game seconds).
    /// From the moment it is queued it reads as destroyed and handles to it resolve to nothing;
    /// it is freed when the queue drains at the end of the frame.
    void Destroy(GameObject& object, float delay = 0);
    /// Queues one component for destruction at the end of the frame.
    void Destroy(Component& component);
    /// Drains the destruction queue and pending activation changes now; for tools and tests
    /// that work between frames (ignored while the scene runs callbacks).
    void FlushDestroyed();

    /// The first active object with a name, or at a path "A/B/C" from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    /// The object at a path from a root, active or not ("Name[k]" picks among equal names).
    GameObject* FindByPath(std::string_view path) const;
    /// The first active object with a tag.
    GameObject* FindWithTag(std::string_view tag) const;
    /// Every active object with a tag.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// The first component of a class in the scene.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroyRequested_ || (!includeInactive && !object->activeInHierarchy()))
                continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Every component of a class in the scene.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& object : objects_) {
            if (object->destroyRequested_ || (!includeInactive && !object->activeInHierarchy()))
                continue;
            for (T* found : object->GetComponents<T>()) result.push_back(found);
        }
        return result;
    }
    /// The root objects in order.
    std::vector<GameObject*> RootObjects() const;
    /// Every object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return objects_; }

    /// Adds a per-scene system.
    void AddSystem(std::unique_ptr<SceneSystem> system) { systems_.push_back(std::move(system)); }
    /// The system of a class, or nullptr.
    template <class T>
    T* FindSystem() const {
        for (const auto& system : systems_)
            if (auto* match = dynamic_cast<T*>(system.get())) return match;
        return nullptr;
    }

    /// Scheduled calls, routines and tweens of this scene.
    RoutineScheduler& routines() { return routines_; }
    /// The tweens of this scene.
    TweenManager& tweens() { return tweens_; }

    /// Awakens every object built while loading; the scene is running from then on.
    void Awaken();
    /// Awakens a subtree built while the scene was running (an instantiated prefab).
    void AwakenSubtree(GameObject& root);
    /// Whether Awaken has run.
    bool running() const { return running_; }
    /// Marks the start and end of building objects from data (objects stay asleep meanwhile).
    void SetBuilding(bool building) { building_ += building ? 1 : -1; }

    /// Frame steps, called by the frame loop in this order.
    void BeginFrame();
    /// One fixed step: FixedUpdate, then the systems' fixed step.
    void FixedStep();
    /// Update, scheduled calls, routines, tweens and the systems' update.
    void Update();
    /// LateUpdate and the systems' late update.
    void LateUpdate();
    /// End-of-frame routines, then pending activation changes and destruction.
    void EndFrame();

    /// Schedules a named call on a component after a delay, repeating every rate seconds if rate >
    /// 0.
    void ScheduleInvoke(Component& target, std::string_view operation, float delay, float rate);
    /// Cancels scheduled calls of a component (all when operation is empty).
    void CancelInvokes(const Component& target, std::string_view operation);
    /// Whether a call of a component is scheduled (any when operation is empty).
    bool HasInvoke(const Component& target, std::string_view operation) const;

private:
    friend class GameObject;
    friend class Component;

    struct ScheduledCall {
        Handle<Component> target;
        std::string operation;
        double due = 0;
        float rate = 0;
        uint64_t order = 0;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        double due = 0;
    };

    void Register(Component& component);
    void RefreshHierarchy(GameObject& object, bool parentActive);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RequestActive(GameObject& object, bool active);
    void ApplyPendingActivations();
    void DestroyPending();
    void MarkDestroyed(GameObject& object);
    void QueueOrphanedChildren(const std::vector<GameObject*>& doomed);
    void Teardown(GameObject& object, std::vector<GameObject*>& doomed);
    void TeardownComponent(Component& component);
    void RunInvokes();
    void RunDelayedDestroys();
    bool Dispatching() const { return dispatching_ > 0; }
    template <class F>
    void Dispatch(std::vector<Component*>& list, F call);

    std::string name_;
    SceneContext& context_;
    nlohmann::json settings_ = nlohmann::json::object();
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> startQueue_;
    // How many queued components are live and not yet started: a frame with none skips the queue.
    size_t startable_ = 0;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> lateList_;
    std::vector<Handle<GameObject>> pendingActivations_;
    // Raw pointers: a queued instance is freed only when this queue drains, while its handles
    // already resolve to nothing.
    std::vector<GameObject*> pendingDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<ScheduledCall> invokes_;
    uint64_t invokeOrder_ = 0;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    int dispatching_ = 0;
    int building_ = 0;
    bool running_ = false;
};

}  // namespace engine
