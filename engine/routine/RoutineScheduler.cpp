/*
 * Keeps a list of started coroutines and advances them from two entry points, one for ordinary
 * frame steps and one for the end of the frame. Each entry holds the outermost coroutine, and
 * nested ones hang from it through the child handle in the promise. Only the innermost is resumed,
 * and its wait decides when that happens. Stopping merely marks an entry; the frames are destroyed
 * in Sweep at the end of a step, or in the destructor.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) DestroyChain(entry.handle);
}

// The entry is stored before the first run, so the routine can already be found and stopped by id
// while it runs. A Routine without a frame yields the id 0, which no started routine gets.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    RoutineId id{nextId_++};
    entries_.push_back(Entry{id, owner, handle, false});
    Resume(entries_.back());
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    // Only marked, because the caller may be the routine itself and its frame must outlive the
    // call.
    for (Entry& entry : entries_)
        if (entry.id == id) entry.stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Entries whose owner no longer exists are marked as well.
    for (Entry& entry : entries_)
        if (entry.owner.Get() == &owner || !entry.owner) entry.stopped = true;
}

// False as soon as a routine is stopped, even though its frame lives on until the next sweep.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.id == id && !e.stopped && !e.handle.done();
    });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.stopped && !e.handle.done();
    }));
}

void RoutineScheduler::StepFrame() {
    Step(false);
}

void RoutineScheduler::StepEndOfFrame() {
    Step(true);
}

void RoutineScheduler::Step(bool endOfFrame) {
    // Routines started during this step are appended; they already ran up to their first wait.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& entry = entries_[i];
        if (entry.stopped || entry.handle.done() || !entry.owner) continue;
        // Indexed again because Ready may call a condition that starts a routine and so
        // reallocates entries_.
        if (Ready(Innermost(entry.handle).promise(), endOfFrame)) Resume(entries_[i]);
    }
    // Erasing waits until the loop is over, so the indices stay valid.
    Sweep();
}

// Runs the chain until its innermost routine waits, the whole routine ends, or it is stopped. If A
// awaits B, A is resumed and gains the child B, B runs to its end and is destroyed, and A
// continues, all within one call.
void RoutineScheduler::Resume(Entry& entry) {
    RoutineId id = entry.id;
    Routine::Handle handle = entry.handle;  // entries_ may grow while the routine runs
    while (true) {
        Routine::Handle inner = Innermost(handle);
        inner.resume();
        // Looked up by id since the reference passed in may no longer be valid. A stopped routine
        // returns before its wait is armed.
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->stopped) return;
        Routine::Handle awaited = Innermost(handle);
        if (awaited != inner) {  // the routine now awaits a child: run the child until it waits
            continue;
        }
        if (!inner.done()) {
            Arm(inner.promise());
            return;
        }
        if (inner == handle) return;  // the routine itself ended
        // A child ended: detach it and let its parent go on at once.
        Routine::Handle parent = handle;
        while (parent.promise().child != inner) parent = parent.promise().child;
        parent.promise().child = {};
        inner.destroy();
    }
}

void RoutineScheduler::Arm(Routine::promise_type& promise) const {
    // RoutineAwaiter clears the flag for each new wait, so every wait gets its deadline once. Half
    // a second begun at 2.0 ends at 2.5.
    if (promise.armed) return;
    promise.armed = true;
    RoutineWait& wait = promise.wait;
    // The frame is remembered so that no frame wait ends in the frame that started it.
    if (wait.kind == RoutineWait::Kind::GameSeconds)
        promise.deadline = time_.timeAsDouble() + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::RealSeconds)
        promise.deadline = time_.unscaledTimeAsDouble() + wait.seconds;
    promise.armedFrame = time_.frameCount();
}

bool RoutineScheduler::Ready(const Routine::promise_type& promise, bool endOfFrame) const {
    const RoutineWait& wait = promise.wait;
    // Tested before the frame check, so this wait can end in the same frame in which it began.
    if (wait.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame;
    // A wait armed in frame 10 is first considered in frame 11, even one of zero seconds.
    if (endOfFrame || time_.frameCount() <= promise.armedFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // The small margin absorbs rounding in the clock: at 0.4999995 a deadline of 0.5
            // counts as reached.
            return time_.timeAsDouble() + 1e-6 >= promise.deadline;
        case RoutineWait::Kind::RealSeconds:
            return time_.unscaledTimeAsDouble() + 1e-6 >= promise.deadline;
        case RoutineWait::Kind::Condition:
            // An empty condition counts as met, as calling it would throw.
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](Entry& entry) {
        bool finished = entry.stopped || entry.handle.done() || !entry.owner;
        // An entry holds a bare handle that frees nothing by itself, so the frames must go before
        // the entry does.
        if (finished) DestroyChain(entry.handle);
        return finished;
    });
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle;
}

void RoutineScheduler::DestroyChain(Routine::Handle handle) {
    if (!handle) return;
    // The child handle is stored in the parent's frame, so it has to be read before that frame is
    // destroyed.
    DestroyChain(handle.promise().child);
    handle.destroy();
}

}  // namespace engine
