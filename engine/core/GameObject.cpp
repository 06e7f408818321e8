/*
 * Attaches components to an object and passes named messages to them. Attach hands a component to
 * the scene, which lists it for callbacks and wakes it if the object is active. Activation changes
 * go to the scene as requests, because it knows whether callbacks are running.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WarnOnce.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    scene_.RequestActive(*this, active);
}

Component& GameObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> component = type.create();
    Component& result = *component;
    Attach(std::move(component), type);
    return result;
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& attached = *component;
    // Owner and type are set first: Scene::Register reads the type's callbacks and
    // ActivateComponent looks at the owner.
    attached.owner_ = this;
    attached.type_ = &type;
    components_.push_back(std::move(component));
    if (destroyRequested_) {
        // The caller still gets a valid reference, but the component never wakes and goes with
        // its object.
        Log::Warningf("'{}' is being destroyed: the {} added to it is refused", name, type.name);
        scene_.Destroy(attached);
        return;
    }
    scene_.Register(attached);
    // On an inactive object Awake waits until Scene::RefreshHierarchy turns the object active.
    if (activeInHierarchy_) scene_.ActivateComponent(attached);
}

void GameObject::SendMessage(std::string_view operation, const Variant& argument) const {
    bool received = false;
    // Index loop: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // A component marked for destruction may still be in the list until the scene drains its
        // queue.
        if (component.destroyRequested_) continue;
        if (const Operation* call = component.type().FindOperation(operation)) {
            (*call)(component, argument);
            received = true;
        }
    }
    if (!received && Log::DebugDiagnostics() && WarnOnce::First("message " + std::string(operation)))
        Log::Warningf("No component of '{}' answers the message '{}'", name, operation);
}

void GameObject::BroadcastMessage(std::string_view operation, const Variant& argument) const {
    SendMessage(operation, argument);
    // The list is copied because a receiver may add, remove or move children during the walk.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().BroadcastMessage(operation, argument);
}

}  // namespace engine
