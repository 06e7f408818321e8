#pragma once

#include <atomic>
#include <mutex>
#include <string>

namespace platform {

/// One web request in flight. The game polls it from its frames; the answer arrives from
/// another thread, so it is read only once done() is true.
class WebRequest {
public:
    /// Whether the request has ended, with an answer or an error.
    bool done() const { return done_.load(std::memory_order_acquire); }
    /// Why the request failed; empty after a good answer (read once done).
    const std::string& error() const { return error_; }
    /// The body of a good answer (read once done).
    const std::string& text() const { return text_; }

    /// Ends the request with a body.
    void Succeed(std::string body) {
        text_ = std::move(body);
        done_.store(true, std::memory_order_release);
    }
    /// Ends the request with an error.
    void Fail(std::string why) {
        error_ = why.empty() ? "request failed" : std::move(why);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_ = false;
    std::string error_;
    std::string text_;
};

}  // namespace platform
