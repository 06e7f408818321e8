#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// A draventa-server process on a free loopback port, stopped when this goes.
class RoomServerProcess {
public:
    /// Starts the server with extra command-line arguments and waits until it answers.
    explicit RoomServerProcess(const std::vector<std::string>& arguments = {});
    ~RoomServerProcess();
    RoomServerProcess(const RoomServerProcess&) = delete;
    RoomServerProcess& operator=(const RoomServerProcess&) = delete;

    /// The UDP port it listens on.
    std::uint16_t Port() const { return port_; }
    /// Whether it started and answered.
    bool Running() const { return running_; }
    /// Whether the process is still alive.
    bool Alive() const;

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
    bool running_ = false;
};

/// A UDP port on 127.0.0.1 that nothing listens on right now.
std::uint16_t FreeLoopbackPort();

}  // namespace testing_support
