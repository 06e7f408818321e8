#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
    /// The kinds of wait.
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition };
    /// The kind of this wait.
    Kind kind = Kind::NextFrame;
    /// Seconds to wait for the timed kinds.
    float seconds = 0;
    /// The condition that ends a Condition wait.
    std::function<bool()> condition;
};

/// A routine: a C++20 coroutine owned by a component and stepped once per frame. Write it as a
/// member function returning Routine that co_awaits the waits below or another Routine.
class Routine {
public:
    /// The coroutine's state.
    struct promise_type {
        /// The wait that suspended the routine.
        RoutineWait wait;
        /// A routine this one awaits, which runs first.
        std::coroutine_handle<promise_type> child;
        /// Whether the wait has been given its deadline by the scheduler.
        bool armed = false;
        /// The frame in which the wait began.
        int armedFrame = 0;
        /// When a timed wait ends, on its clock.
        double deadline = 0;
        /// Makes the Routine object.
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        /// Routines start suspended; the scheduler runs them at once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// Routines stay suspended at the end so the scheduler can see that they are done.
        std::suspend_always final_suspend() noexcept { return {}; }
        /// Nothing to return.
        void return_void() {}
        /// A throwing routine is reported and ends.
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// Takes over a coroutine frame.
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// Destroys the frame if it was never handed to a scheduler.
    ~Routine();

    /// Gives up the coroutine frame to a new owner.
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it to its end before the awaiting routine goes on.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    /// Hands the awaited routine to the awaiting one.
    void await_suspend(Handle parent) noexcept { parent.promise().child = Release(); }
    /// Nothing to resume with.
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// The awaitable of a wait.
struct RoutineAwaiter {
    /// What to wait for.
    RoutineWait wait;
    /// Always suspends.
    bool await_ready() const noexcept { return false; }
    /// Records the wait in the routine.
    void await_suspend(Routine::Handle handle) noexcept {
        handle.promise().wait = std::move(wait);
        handle.promise().armed = false;
    }
    /// Nothing to resume with.
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
inline RoutineAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, {}}};
}
/// Waits a number of game seconds (stopped while the time scale is 0).
inline RoutineAwaiter WaitForSeconds(float seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
/// Waits a number of real seconds.
inline RoutineAwaiter WaitForSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
/// Waits until the end of the current frame.
inline RoutineAwaiter EndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, {}}};
}
/// Waits until a condition holds (checked once per frame).
inline RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0, std::move(condition)}};
}
/// Waits while a condition holds (checked once per frame).
inline RoutineAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

/// Identifies a started routine.
struct RoutineId {
    /// 0 for none.
    uint64_t value = 0;
    /// Whether two ids are the same.
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
