/*
 * Answers GET requests with canned replies from a background thread. One handler takes every path
 * and looks it up in a map that tests fill through Serve, and a mutex guards that map because both
 * threads use it. The constructor returns once the server is running, so requests can be sent
 * straight away.
 */
#include "tests/support/LocalWebServer.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace testing_support {

struct LocalWebServer::State {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    int port = 0;
};

LocalWebServer::LocalWebServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        Reply reply{404, "not here", 0};
        {
            // The reply is copied out and the lock released before any delay, so a slow answer
            // does not hold up Serve.
            std::lock_guard lock(state.mutex);
            if (auto it = state.replies.find(request.path); it != state.replies.end())
                reply = it->second;
        }
        if (reply.delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<float>(reply.delaySeconds));
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    });
    // Binding before the thread starts fixes the port early, so baseUrl can read it without the
    // lock.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalWebServer::~LocalWebServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    state_->server.stop();
    state_->thread.join();
}

void LocalWebServer::Serve(const std::string& path, Reply reply) {
    std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LocalWebServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

}  // namespace testing_support
