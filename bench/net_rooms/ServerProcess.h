#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace bench::rooms {

/// What a server process tells the bench: its port once, then its datagram counts as they grow.
class ServerReport {
public:
    /// Tells the bench the port the server listens on (0: it could not start).
    void Port(std::uint16_t port);
    /// Publishes the datagrams the server has sent and received so far.
    void Traffic(std::uint32_t sent, std::uint32_t received);

private:
    friend class ServerProcess;
    int portPipe_ = -1;
    std::atomic<std::uint32_t> sent_ = 0;
    std::atomic<std::uint32_t> received_ = 0;
};

/// A server run in a child process of its own, so that its CPU time and memory can be read from
/// /proc apart from the clients'. The child goes with this object.
class ServerProcess {
public:
    /// The body of the child: reports its port, then serves until it is killed.
    using Serve = void (*)(ServerReport& report);

    /// Forks a child that runs serve and waits for its port; Failed() tells why when it did not.
    explicit ServerProcess(Serve serve);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Why the server did not start, empty when it did.
    const std::string& Failed() const { return failed_; }
    /// The port the server listens on.
    std::uint16_t Port() const { return port_; }
    /// Datagrams the server has sent so far (wraps at 2^32).
    std::uint32_t Sent() const;
    /// Datagrams the server has received so far (wraps at 2^32).
    std::uint32_t Received() const;
    /// CPU seconds the server has spent in its own code and in the kernel on its behalf.
    struct CpuTime {
        double user = 0.0;
        double system = 0.0;
    };
    /// The server's CPU seconds so far.
    CpuTime Cpu() const;
    /// A memory figure of the server from /proc/<pid>/status ("VmRSS", "VmHWM"), in MiB.
    double MemoryMiB(const std::string& key) const;

private:
    pid_t child_ = -1;
    ServerReport* report_ = nullptr;
    std::uint16_t port_ = 0;
    std::string failed_;
};

}  // namespace bench::rooms
