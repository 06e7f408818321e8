/*
 * Runs a real server as a child process for tests to talk to. The constructor picks a port, spawns
 * the server there and probes it as a client until it answers; the destructor ends the child and
 * collects its exit status. The destructor and Alive act only on a positive pid_.
 */
#include "tests/apps/RoomServerProcess.h"

#include "platform/net/NetClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

/// Whether a client can say hello to the server on port within a few seconds.
bool Answers(std::uint16_t port) {
    platform::net::NetClient client;
    if (!client.Connect("127.0.0.1", port, "probe", "probe")) return false;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!client.IsConnected() &&
           client.GetState() != platform::net::NetClient::State::Disconnected &&
           Clock::now() < deadline) {
        client.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return client.IsConnected();
}

}  // namespace

// Binds to port 0 so the system picks a free one, then reads the choice back. The socket is closed
// before returning, so the port is not reserved, and the result is 0 if either call fails.
std::uint16_t FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

RoomServerProcess::RoomServerProcess(const std::vector<std::string>& arguments) {
    // Another process can take the port before the server binds it, so a server that does not
    // answer is killed and replaced on a new port, up to three tries in all.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        port_ = FreeLoopbackPort();
        std::vector<std::string> words = {
            std::string(DRAVENTA_BINARY_DIR) + "/apps/draventa-server/draventa-server",
            "--address",
            "127.0.0.1",
            "--port",
            std::to_string(port_),
            "--log-level",
            "error"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // These pointers lead into words, so they are taken only after the last insert, which
        // could move the strings.
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
        running_ = Answers(port_);
        if (running_) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

RoomServerProcess::~RoomServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // waitpid gives 0 while the child still runs; after five seconds of that, SIGKILL ends it.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool RoomServerProcess::Alive() const {
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

}  // namespace testing_support
