/*
 * Gives components short access to their surroundings: most calls go through owner_ to the object
 * or its scene, which keeps the scheduled calls and routines. owner_ and type_ start out null, so
 * apart from the few methods that test for an owner, these calls need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WarnOnce.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

SceneContext& Component::context() const {
    return owner_->scene().context();
}

Time& Component::time() const {
    return context().time;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored even without an owner, but then there is no scene to tell. A component
    // awaiting destruction is not activated or deactivated either.
    if (!owner_ || destroyRequested_) return;
    if (enabled)
        scene().ActivateComponent(*this);
    else
        scene().DeactivateComponent(*this);
}

bool Component::IsBeingDestroyed() const {
    return destroyRequested_ || (owner_ && owner_->IsBeingDestroyed());
}

bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}

void Component::Invoke(std::string_view operation, float delay) {
    // A rate of 0 marks a single call.
    scene().ScheduleInvoke(*this, operation, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    scene().ScheduleInvoke(*this, operation, delay, rate);
}

void Component::CancelInvoke() {
    // An empty name stands for all operations of this component.
    scene().CancelInvokes(*this, {});
}

void Component::CancelInvoke(std::string_view operation) {
    // Without this test an empty name would cancel all calls instead of none.
    if (!operation.empty()) scene().CancelInvokes(*this, operation);
}

bool Component::IsInvoking() const {
    return scene().HasInvoke(*this, {});
}

bool Component::IsInvoking(std::string_view operation) const {
    // An empty name would otherwise ask about any scheduled call.
    return !operation.empty() && scene().HasInvoke(*this, operation);
}

// Looks the name up in the type's operation table, so a name that was not declared there is not
// found even if the class has such a method.
bool Component::CallOperation(std::string_view operation, const Variant& argument) {
    if (const Operation* call = type_->FindOperation(operation)) {
        (*call)(*this, argument);
        return true;
    }
    // The diagnostics switch is tested first, so while it is off no key is built or used up. The
    // key joins type and operation, giving one warning per pair.
    if (Log::DebugDiagnostics() && WarnOnce::First("operation " + type_->name + "." +
                                                    std::string(operation)))
        Log::Warningf("'{}' has no operation named '{}'", type_->name, operation);
    return false;
}

void Component::SendMessage(std::string_view operation, const Variant& argument) const {
    owner_->SendMessage(operation, argument);
}

RoutineId Component::StartRoutine(Routine routine) {
    // Enabled is not enough: live_ also needs an active object. The caller gets a default
    // RoutineId, and the routine is dropped without running.
    if (!live_) {
        Log::Warningf("'{}' on '{}' cannot start a routine while it is inactive", type_->name,
                      owner_->name);
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

}  // namespace engine
