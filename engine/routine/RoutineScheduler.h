#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {

class Component;
class Time;

/// Runs the routines of one scene: resumes each when its wait is over, and drops those whose
/// owner is gone or was stopped.
class RoutineScheduler {
public:
    /// A scheduler reading the given clock.
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes a routine for an owner and runs it until its first wait.
    RoutineId Start(Component& owner, Routine routine);
    /// Stops one routine (it is dropped at the next step, never while it runs).
    void Stop(RoutineId id);
    /// Stops every routine of an owner.
    void StopAll(const Component& owner);
    /// Whether a routine is still running.
    bool IsRunning(RoutineId id) const;
    /// Resumes the routines whose frame, time or condition wait is over.
    void StepFrame();
    /// Resumes the routines waiting for the end of the frame.
    void StepEndOfFrame();
    /// Number of routines that have not ended.
    size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    void Step(bool endOfFrame);
    void Resume(Entry& entry);
    void Arm(Routine::promise_type& promise) const;
    bool Ready(const Routine::promise_type& promise, bool endOfFrame) const;
    void Sweep();
    static Routine::Handle Innermost(Routine::Handle handle);
    static void DestroyChain(Routine::Handle handle);

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
