#pragma once

#include <functional>
#include <memory>
#include <string>

namespace testing_support {

/// A web server on 127.0.0.1 at a free port, run on its own thread for the length of a test.
class LocalWebServer {
public:
    /// What the server answers to one path.
    struct Reply {
        int status = 200;
        std::string body;
        /// Seconds to wait before answering.
        float delaySeconds = 0;
    };

    /// Starts the server; every path not served answers 404.
    LocalWebServer();
    /// Stops the server.
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    /// Answers a path with a reply.
    void Serve(const std::string& path, Reply reply);
    /// "http://127.0.0.1:PORT".
    std::string baseUrl() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
