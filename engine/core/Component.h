#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Variant.h"

#include <string_view>

namespace engine {

class GameObject;
class Transform;
class Scene;
struct SceneContext;
class Time;
class TypeBuilder;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;
class Routine;
class RoutineId;

/// Base of every behaviour attached to a game object. Each lifecycle step is opt-in: override
/// it (publicly) and the engine calls it. Frame callbacks are dispatched only to types that
/// override them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// Called once when the component first becomes part of an active object.
    virtual void Awake() {}
    /// Called whenever the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Called once before the component's first update, at the start of a frame.
    virtual void Start() {}
    /// Called every frame.
    virtual void Update() {}
    /// Called every fixed step of game time.
    virtual void FixedUpdate() {}
    /// Called every frame after all updates.
    virtual void LateUpdate() {}
    /// Called whenever the component stops being enabled on an active object.
    virtual void OnDisable() {}
    /// Called once when the component or its object is destroyed (only if it was awoken).
    virtual void OnDestroy() {}

    /// A physics contact with another collider began.
    virtual void OnCollisionEnter(const Collision&) {}
    /// A physics contact continues.
    virtual void OnCollisionStay(const Collision&) {}
    /// A physics contact ended.
    virtual void OnCollisionExit(const Collision&) {}
    /// Another collider entered one of this object's trigger volumes (or this object entered one).
    virtual void OnTriggerEnter(Collider&) {}
    /// A trigger overlap continues.
    virtual void OnTriggerStay(Collider&) {}
    /// A trigger overlap ended.
    virtual void OnTriggerExit(Collider&) {}
    /// A 2D physics contact began.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    /// A 2D physics contact ended.
    virtual void OnCollisionExit2D(const Collision2D&) {}
    /// A 2D trigger overlap began.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    /// A 2D trigger overlap ended.
    virtual void OnTriggerExit2D(Collider2D&) {}

    /// The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    /// The object's transform.
    Transform& transform() const;
    /// The scene the object lives in.
    Scene& scene() const;
    /// The engine services of the scene.
    SceneContext& context() const;
    /// The game clock.
    Time& time() const;
    /// The description of this component's class.
    const ComponentType& type() const { return *type_; }

    /// Whether the component is switched on (it runs only when its object is active too).
    bool enabled() const { return enabled_; }
    /// Switches the component on or off, calling OnEnable/OnDisable when that changes its state.
    void SetEnabled(bool enabled);
    /// Whether the component is enabled on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    /// Whether the object's tag equals a text.
    bool CompareTag(std::string_view tag) const;
    /// Whether Destroy was requested for this component or its object.
    bool IsBeingDestroyed() const;

    /// Calls a named operation of this component after a delay in game seconds.
    void Invoke(std::string_view operation, float delay);
    /// Calls a named operation after a delay, then again every rate seconds.
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    /// Cancels every scheduled call of this component.
    void CancelInvoke();
    /// Cancels the scheduled calls of one operation.
    void CancelInvoke(std::string_view operation);
    /// Whether any call of this component is scheduled.
    bool IsInvoking() const;
    /// Whether a call of the operation is scheduled.
    bool IsInvoking(std::string_view operation) const;
    /// Calls a named operation now; false (and one debug warning) when the type has none.
    bool CallOperation(std::string_view operation, const Variant& argument = {});
    /// Sends a message to every component of this object.
    void SendMessage(std::string_view operation, const Variant& argument = {}) const;

    /// Starts a routine owned by this component; it runs until its first wait right away.
    RoutineId StartRoutine(Routine routine);
    /// Stops one routine of this component.
    void StopRoutine(RoutineId id);
    /// Stops every routine of this component.
    void StopAllRoutines();

    /// No fields of its own.
    static void Describe(TypeBuilder&) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has been called and OnDisable not since
    bool destroyRequested_ = false;
};

}  // namespace engine
