/*
 * Owns a scene's objects and takes their components through Awake, OnEnable, Start, the frame
 * callbacks, OnDisable and OnDestroy. While callbacks run, dispatching_ is above zero; activation
 * requests are then queued, and FlushDestroyed does nothing until it is back at zero. Destroying
 * an object cuts its handles at once, but its memory stays until DestroyPending, so the bare
 * pointers in the callback lists remain valid through the frame.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneWriter.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string sceneName, SceneContext& context)
    : name_(std::move(sceneName)),
      context_(context),
      routines_(context.time),
      tweens_(context.time) {}

Scene::~Scene() {
    // Counts as dispatching, so that in a running scene a SetActive from OnDisable or OnDestroy is
    // only queued and does not walk a hierarchy that is being torn down.
    ++dispatching_;
    std::vector<GameObject*> doomed;
    for (GameObject* root : RootObjects()) Teardown(*root, doomed);
    --dispatching_;
    // These lists hold bare pointers into the objects, so they are emptied before the objects are
    // freed.
    updateList_.clear();
    fixedList_.clear();
    lateList_.clear();
    startQueue_.clear();
    objects_.clear();
}

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
    // While building_ is above zero the object stays inactive, so Attach wakes none of its
    // components before AwakenSubtree runs.
    if (running_ && building_ == 0 && parentActive) object.activeInHierarchy_ = true;
    return object;
}

GameObject* Scene::Instantiate(std::string_view prefabPath, Transform* parent) {
    SceneLoader loader(context_.registry, &context_.resources);
    GameObject* root = loader.InstantiatePrefab(prefabPath, *this, parent);
    if (root) AwakenSubtree(*root);
    return root;
}

GameObject* Scene::Instantiate(std::string_view prefabPath, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
    SceneLoader loader(context_.registry, &context_.resources);
    GameObject* root = loader.InstantiatePrefab(prefabPath, *this, parent);
    if (!root) return nullptr;
    // Placed before waking, so that Awake and OnEnable already see the final position.
    root->transform().SetPositionAndRotation(position, rotation);
    AwakenSubtree(*root);
    return root;
}

GameObject* Scene::Clone(const GameObject& original, Transform* parent) {
    // The copy is made by writing the original to JSON and building a new subtree from that, so it
    // carries what SceneWriter writes.
    nlohmann::json document = SceneWriter::WriteSubtree(original);
    SceneLoader loader(context_.registry, &context_.resources);
    GameObject* copy = loader.BuildSubtree(document, "clone of " + original.name, *this, parent);
    if (!copy) return nullptr;
    // The original's position and rotation are set again because the copy may hang under a
    // different parent.
    copy->transform().SetPositionAndRotation(original.transform().position(),
                                             original.transform().rotation());
    AwakenSubtree(*copy);
    return copy;
}

void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyRequested_) return;
    if (delay > 0) {
        // The object is not marked yet and stays usable until its time comes. With several delayed
        // requests the earliest wins, as the later ones find a dead handle.
        delayedDestroys_.push_back({object, context_.time.timeAsDouble() + delay});
        return;
    }
    MarkDestroyed(object);
    pendingDestroys_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    // Dispatch and BeginFrame skip a marked component, so it gets no further Update or Start. The
    // components of a destroyed object are not marked here and run on until Teardown.
    component.destroyRequested_ = true;
    static_cast<Object&>(component).Retire();
    pendingComponentDestroys_.push_back(&component);
}

void Scene::FlushDestroyed() {
    if (Dispatching()) return;
    // Activations go first, since the callbacks they run may ask for destruction, which the same
    // flush then carries out.
    ApplyPendingActivations();
    DestroyPending();
}

void Scene::MarkDestroyed(GameObject& object) {
    object.destroyRequested_ = true;
    static_cast<Object&>(object).Retire();
    static_cast<Object&>(object.transform()).Retire();
    // The components finish the frame's callbacks; only their handles go at once.
    for (const auto& component : object.components_) static_cast<Object&>(*component).Retire();
    // The whole subtree is marked now, so lookups stop finding the descendants too. They are not
    // queued, because Teardown reaches them through their parent.
    for (Transform* child : object.transform().children())
        if (!child->gameObject().destroyRequested_) MarkDestroyed(child->gameObject());
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    // A text with a slash is taken as a path and is not compared with plain names. Without one,
    // the first active match in objects_ wins when names repeat.
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = FindByPath(nameOrPath);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    for (const auto& object : objects_)
        if (object->name == nameOrPath && object->activeInHierarchy() && !object->destroyRequested_)
            return object.get();
    return nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    GameObject* found = ResolveObjectPath(RootObjects(), path);
    // Inactive objects are returned as well; Find filters them out itself.
    return found && !found->destroyRequested_ ? found : nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->tag == tag && object->activeInHierarchy() && !object->destroyRequested_)
            return object.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> result;
    for (const auto& object : objects_)
        if (object->tag == tag && object->activeInHierarchy() && !object->destroyRequested_)
            result.push_back(object.get());
    return result;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform().parent()) roots.push_back(object.get());
    return roots;
}

void Scene::Awaken() {
    // Must be set before the walk, because RefreshHierarchy treats every object as inactive while
    // it is false.
    running_ = true;
    ++dispatching_;
    for (GameObject* root : RootObjects()) RefreshHierarchy(*root, true);
    // Systems start after the Awake and OnEnable calls of the whole scene.
    for (auto& system : systems_) system->OnSceneStarted(*this);
    --dispatching_;
    FlushDestroyed();
}

void Scene::AwakenSubtree(GameObject& root) {
    Transform* parent = root.transform().parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
    ++dispatching_;
    RefreshHierarchy(root, parentActive);
    --dispatching_;
    if (!Dispatching()) ApplyPendingActivations();
}

void Scene::Register(Component& component) {
    // Every component waits for Start, but it joins only those frame lists whose bit its type
    // sets.
    startQueue_.push_back(&component);
    uint8_t callbacks = component.type().callbacks;
    if (callbacks & kUpdate) updateList_.push_back(&component);
    if (callbacks & kFixedUpdate) fixedList_.push_back(&component);
    if (callbacks & kLateUpdate) lateList_.push_back(&component);
}

void Scene::RefreshHierarchy(GameObject& object, bool parentActive) {
    // Callbacks follow the combined state: switching a parent off disables a child whose own flag
    // is on, and switching it on again enables that child, while a child whose own flag is off is
    // untouched both times.
    bool active = parentActive && object.activeSelf_ && running_;
    if (active != object.activeInHierarchy_) {
        // Set before the loop because ActivateComponent tests it. A component added by Awake is
        // activated at once in Attach; the loop then reaches it, finds it live and does nothing.
        object.activeInHierarchy_ = active;
        // Index loop: Awake may add components to the object.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (active)
                ActivateComponent(component);
            else
                DeactivateComponent(component);
        }
    }
    // Copied after the components have run, so children added by Awake are included and later
    // changes do not disturb the walk.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) RefreshHierarchy(child->gameObject(), active);
}

void Scene::ActivateComponent(Component& component) {
    if (component.destroyRequested_ || !component.owner_->activeInHierarchy_) return;
    if (!component.awoken_) {
        // Set before the call, so that a nested activation cannot run Awake twice.
        component.awoken_ = true;
        component.Awake();
    }
    // Checked after Awake, which may have changed these flags; outside a dispatch, a
    // SetActive(false) in it takes effect immediately.
    if (component.enabled_ && !component.live_ && component.owner_->activeInHierarchy_) {
        component.live_ = true;
        // startable_ counts the live components that still need Start. Activation, deactivation
        // and BeginFrame must keep it exact, or BeginFrame would skip a waiting component.
        if (!component.started_) ++startable_;
        component.OnEnable();
    }
}

void Scene::DeactivateComponent(Component& component) {
    // A component that is not live gets no OnDisable, so each OnDisable answers one OnEnable.
    if (!component.live_) return;
    component.live_ = false;
    if (!component.started_) --startable_;
    routines_.StopAll(component);
    component.OnDisable();
}

void Scene::RequestActive(GameObject& object, bool active) {
    // Before the scene runs, or during building, only the flag is stored; Awaken or AwakenSubtree
    // acts on it later.
    if (!running_ || building_ > 0) {
        object.activeSelf_ = active;
        object.pendingActive_.reset();
        return;
    }
    if (Dispatching()) {
        // The last request wins. An active object set to false and then true in one frame is
        // queued twice: the first entry applies true, which changes nothing, and the second finds
        // no pending value.
        object.pendingActive_ = active;
        pendingActivations_.push_back(object);
        return;
    }
    object.activeSelf_ = active;
    object.pendingActive_.reset();
    Transform* parent = object.transform().parent();
    ++dispatching_;
    RefreshHierarchy(object, parent ? parent->gameObject().activeInHierarchy() : true);
    --dispatching_;
    if (!Dispatching()) ApplyPendingActivations();
}

void Scene::ApplyPendingActivations() {
    // Callbacks run below may queue new requests, so the queue is moved out and the loop repeats
    // until it stays empty. Callbacks must therefore not toggle an object back and forth without
    // end.
    while (!pendingActivations_.empty()) {
        std::vector<Handle<GameObject>> pending = std::move(pendingActivations_);
        pendingActivations_.clear();
        for (const Handle<GameObject>& handle : pending) {
            GameObject* object = handle.Get();
            if (!object || !object->pendingActive_) continue;
            object->activeSelf_ = *object->pendingActive_;
            object->pendingActive_.reset();
            Transform* parent = object->transform().parent();
            ++dispatching_;
            RefreshHierarchy(*object, parent ? parent->gameObject().activeInHierarchy() : true);
            --dispatching_;
        }
    }
}

void Scene::DestroyPending() {
    ++dispatching_;
    std::vector<GameObject*> doomed;
    std::vector<Component*> doomedComponents;
    // OnDestroy callbacks may ask for more destruction; keep going until nothing is left.
    while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        std::vector<GameObject*> objects = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (GameObject* object : objects) Teardown(*object, doomed);
        std::vector<Component*> components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (Component* component : components) {
            // Teardown has already handled this component, and it is freed together with its
            // object.
            if (std::find(doomed.begin(), doomed.end(), component->owner_) != doomed.end())
                continue;
            TeardownComponent(*component);
            doomedComponents.push_back(component);
        }
        QueueOrphanedChildren(doomed);
    }
    --dispatching_;
    if (doomed.empty() && doomedComponents.empty()) return;
    // Every component of a doomed object was marked as well.
    auto isDoomed = [](Component* c) { return c->destroyRequested_; };
    // The lists are purged before any memory is freed, since later passes read every pointer in
    // them.
    for (auto* list : {&startQueue_, &updateList_, &fixedList_, &lateList_})
        std::erase_if(*list, isDoomed);
    // Owners are gathered first: erasing one doomed component also frees the others of its
    // object, which must not be read afterwards.
    std::vector<GameObject*> owners;
    for (Component* component : doomedComponents)
        if (std::find(owners.begin(), owners.end(), component->owner_) == owners.end())
            owners.push_back(component->owner_);
    for (GameObject* owner : owners)
        std::erase_if(owner->components_, [](const auto& c) { return c->destroyRequested_; });
    // Children leave their parents first, so that no transform is left pointing at a dead one.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        (*it)->transform().SetParent(nullptr, false);
    // The handles of destroyed components are already dead, so their scheduled calls drop out
    // here.
    std::erase_if(invokes_, [](const ScheduledCall& call) { return !call.target; });
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested_; });
}

// Destroy only marks and queues the child, and the loop in DestroyPending tears it down in its
// next round.
void Scene::QueueOrphanedChildren(const std::vector<GameObject*>& doomed) {
    // An OnDestroy may have put a new child under an object that is going: it goes too.
    for (GameObject* object : doomed)
        for (Transform* child : object->transform().children())
            if (!child->gameObject().destroyRequested_) Destroy(child->gameObject());
}

void Scene::Teardown(GameObject& object, std::vector<GameObject*>& doomed) {
    // An object may arrive twice, by its own request and as the descendant of another one.
    if (std::find(doomed.begin(), doomed.end(), &object) != doomed.end()) return;
    // Parents enter before their children, so the reverse walk in DestroyPending detaches the
    // deepest objects first.
    doomed.push_back(&object);
    MarkDestroyed(object);
    std::vector<Transform*> children = object.transform().children();
    // Children go first, so their OnDestroy runs before the parent's components are torn down.
    for (Transform* child : children) Teardown(child->gameObject(), doomed);
    // Index loop: callbacks cannot add components here (a doomed object refuses them), but the
    // list must not be walked by iterator while user code runs.
    for (size_t i = 0; i < object.components_.size(); ++i)
        TeardownComponent(*object.components_[i]);
    // Cleared after the callbacks, so that OnDisable and OnDestroy still see the object's former
    // state.
    object.activeInHierarchy_ = false;
    tweens_.KillAll(object);
}

void Scene::TeardownComponent(Component& component) {
    // Needed for components reached through their object: DestroyPending purges the lists by this
    // flag.
    component.destroyRequested_ = true;
    DeactivateComponent(component);
    // DeactivateComponent returns early for a component that is not live, and OnDisable may have
    // started a routine, so routines are stopped here as well.
    routines_.StopAll(component);
    // A component that never woke gets no OnDestroy, and clearing the flag keeps it from running
    // twice.
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
}

template <class F>
void Scene::Dispatch(std::vector<Component*>& list, F call) {
    ++dispatching_;
    // Components added during the loop are appended and wait for the next frame.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* component = list[i];
        // Read afresh for each component, because an earlier callback in the same pass may have
        // disabled or destroyed it. One that has not had Start is skipped until BeginFrame has
        // called it.
        if (component->live_ && component->started_ && !component->destroyRequested_)
            call(*component);
    }
    --dispatching_;
}

void Scene::BeginFrame() {
    // The queue may still hold inactive components, but scanning it is pointless while none of
    // them is live.
    if (startable_ == 0) return;
    ++dispatching_;
    for (size_t i = 0, n = startQueue_.size(); i < n; ++i) {
        Component* component = startQueue_[i];
        if (component && component->live_ && !component->started_ &&
            !component->destroyRequested_) {
            // Flag and counter change before Start runs, so that a deactivation inside Start does
            // not lower the counter a second time.
            component->started_ = true;
            --startable_;
            component->Start();
        }
    }
    // Components that are not live stay queued and get Start in the first BeginFrame after they
    // become active.
    std::erase_if(startQueue_, [](Component* c) { return c->started_; });
    --dispatching_;
}

void Scene::FixedStep() {
    Dispatch(fixedList_, [](Component& c) { c.FixedUpdate(); });
    ++dispatching_;
    // Systems step after the components, so they see what FixedUpdate changed in this step.
    for (auto& system : systems_) system->FixedStep(*this, context_.time.fixedDeltaTime());
    --dispatching_;
}

void Scene::Update() {
    Dispatch(updateList_, [](Component& c) { c.Update(); });
    // Held across all the steps below, so that objects they switch or destroy are dealt with only
    // at the flush.
    ++dispatching_;
    RunInvokes();
    RunDelayedDestroys();
    routines_.StepFrame();
    tweens_.Step();
    for (auto& system : systems_) system->Update(*this, context_.time.deltaTime());
    --dispatching_;
}

void Scene::LateUpdate() {
    Dispatch(lateList_, [](Component& c) { c.LateUpdate(); });
    ++dispatching_;
    for (auto& system : systems_) system->LateUpdate(*this, context_.time.deltaTime());
    // Comes after every LateUpdate, but before EndFrame frees what was destroyed.
    routines_.StepEndOfFrame();
    --dispatching_;
}

void Scene::EndFrame() {
    FlushDestroyed();
}

void Scene::ScheduleInvoke(Component& target, std::string_view operation, float delay, float rate) {
    // A negative delay or rate counts as zero, and a zero rate means the call runs once. The
    // running order number separates calls due at the same time.
    invokes_.push_back(ScheduledCall{target, std::string(operation),
                                     context_.time.timeAsDouble() + std::max(0.0f, delay),
                                     std::max(0.0f, rate), invokeOrder_++});
}

void Scene::CancelInvokes(const Component& target, std::string_view operation) {
    std::erase_if(invokes_, [&](const ScheduledCall& call) {
        // An empty operation matches every call scheduled for the target.
        return call.target.Get() == &target && (operation.empty() || call.operation == operation);
    });
}

bool Scene::HasInvoke(const Component& target, std::string_view operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const ScheduledCall& call) {
        return call.target.Get() == &target && (operation.empty() || call.operation == operation);
    });
}

void Scene::RunInvokes() {
    // The small margin absorbs rounding in the clock: a call due at 0.3 still runs when the time
    // reads 0.2999999.
    double now = context_.time.timeAsDouble() + 1e-6;
    // Due calls are copied out first, because the operations they run may schedule or cancel calls
    // and so change invokes_.
    std::vector<ScheduledCall> due;
    for (ScheduledCall& call : invokes_)
        if (call.due <= now) due.push_back(call);
    if (due.empty()) return;
    std::erase_if(invokes_,
                  [&](const ScheduledCall& call) { return call.due <= now && call.rate <= 0; });
    for (ScheduledCall& call : invokes_)
        if (call.due <= now) call.due += call.rate;
    std::sort(due.begin(), due.end(), [](const ScheduledCall& a, const ScheduledCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The handle is resolved just before each call, since an earlier call may have destroyed this
    // target.
    for (const ScheduledCall& call : due)
        if (Component* target = call.target.Get(); target && !target->destroyRequested_)
            target->CallOperation(call.operation);
}

void Scene::RunDelayedDestroys() {
    double now = context_.time.timeAsDouble() + 1e-6;
    std::vector<Handle<GameObject>> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (d.due > now) return false;
        due.push_back(d.object);
        return true;
    });
    // The handle is dead if the object was destroyed before its time, or if an ancestor came
    // earlier in this list.
    for (const Handle<GameObject>& handle : due)
        if (GameObject* object = handle.Get()) Destroy(*object);
}

}  // namespace engine
