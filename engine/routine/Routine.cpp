/*
 * Handles the ownership of coroutine frames and the exceptions that escape from a routine.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

// Returning normally lets the coroutine reach its final suspend point and count as done. A parent
// awaiting it therefore carries on as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Errorf("A routine stopped with an exception: {}", error.what());
    } catch (...) {
        Log::Error("A routine stopped with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Empty after Release, so a frame handed over is not destroyed twice.
    if (handle_) handle_.destroy();
}

}  // namespace engine
