/*
 * Runs a server in a forked child and lets the parent watch it. The child hands its port back
 * through a pipe, and its datagram counts through a shared mapping that both processes see. The
 * constructor blocks until the port arrives or the child ends; CPU time and memory are then read
 * from /proc by the child's pid.
 */
#include "ServerProcess.h"

#include <fmt/format.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <new>
#include <sstream>

namespace bench::rooms {

void ServerReport::Port(std::uint16_t port) {
    const bool told = write(portPipe_, &port, sizeof port) == sizeof port;
    close(portPipe_);
    if (!told || port == 0) _exit(1);
}

void ServerReport::Traffic(std::uint32_t sent, std::uint32_t received) {
    sent_.store(sent, std::memory_order_relaxed);
    received_.store(received, std::memory_order_relaxed);
}

ServerProcess::ServerProcess(Serve serve) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        failed_ = "no pipe";
        return;
    }
    // Mapped before the fork and shared: with a private mapping the child's stores would go to its
    // own copy of the page and the parent would keep reading zero.
    void* shared = mmap(nullptr, sizeof(ServerReport), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        failed_ = "no shared memory";
        return;
    }
    report_ = new (shared) ServerReport;
    report_->portPipe_ = pipeEnds[1];
    child_ = fork();
    if (child_ == 0) {
        close(pipeEnds[0]);
        serve(*report_);
        _exit(0);
    }
    // The parent must drop its write end first, or the read would never see end of file when the
    // child exits without telling a port.
    close(pipeEnds[1]);
    if (child_ < 0 || read(pipeEnds[0], &port_, sizeof port_) != sizeof port_ || port_ == 0)
        failed_ = "server did not start";
    close(pipeEnds[0]);
}

ServerProcess::~ServerProcess() {
    // child_ stays -1 when no child was made, and kill(-1) would signal every process it may
    // reach.
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (report_) munmap(report_, sizeof(ServerReport));
}

std::uint32_t ServerProcess::Sent() const {
    return report_->sent_.load(std::memory_order_relaxed);
}

std::uint32_t ServerProcess::Received() const {
    return report_->received_.load(std::memory_order_relaxed);
}

ServerProcess::CpuTime ServerProcess::Cpu() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", child_));
    std::string line;
    std::getline(stat, line);
    // The command name stands in parentheses and may hold spaces or ')' itself, so fields are
    // counted from after the last ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    // Both times are in clock ticks: at 100 ticks a second, 250 is 2.5 s.
    const auto ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return CpuTime{user / ticks, system / ticks};
}

double ServerProcess::MemoryMiB(const std::string& key) const {
    std::ifstream status(fmt::format("/proc/{}/status", child_));
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0.0;
}

}  // namespace bench::rooms
