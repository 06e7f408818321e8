// Floods at a real draventa-server process over loopback: connect datagrams, oversized
// datagrams, connections that say hello and never join, and one address opening many
// connections. Every flood is bounded in count and time and stops by itself.

#include "tests/apps/RoomServerProcess.h"

#include "engine/core/Log.h"
#include "platform/net/EnetClientTransport.h"
#include "platform/net/MessageCodec.h"
#include "platform/net/NetClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <thread>

namespace {

using namespace platform::net;
using Clock = std::chrono::steady_clock;
using testing_support::RoomServerProcess;

// Every client in these tests, the idle ones included, announces this same version.
constexpr const char* kVersion = "26.FarmMultiplayer";

/// A UDP socket sending from a chosen loopback address.
class RawSender {
public:
    // The local port stays 0, so the system picks a free one. A failed bind is only remembered
    // here, and the test asserts it through Bound(). Linux accepts any 127.x.x.x address as a
    // source without further setup.
    RawSender(const char* from, std::uint16_t port) : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
        target_.sin_family = AF_INET;
        target_.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &target_.sin_addr);
    }
    ~RawSender() { close(fd_); }
    bool Bound() const { return bound_; }
    void Send(const std::vector<std::uint8_t>& datagram) const {
        sendto(fd_, datagram.data(), datagram.size(), 0,
               reinterpret_cast<const sockaddr*>(&target_), sizeof target_);
    }

private:
    int fd_;
    bool bound_ = false;
    sockaddr_in target_{};
};

// Writes the high byte first, which is network order: 1392 is 0x0570 and goes out as 05 70, or as
// 00 00 05 70 through Put32.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value >> 16));
    Put16(out, static_cast<std::uint16_t>(value));
}

/// The first datagram of an ENet handshake (52 bytes), as anybody can send it with any source.
std::vector<std::uint8_t> ConnectDatagram(std::uint32_t connectId) {
    // The fields add up to the 52 bytes: 4 for the header, 4 for the command, 4 for the peer id
    // and sessions, and ten 32-bit values. Leaving one out or changing its width shifts everything
    // behind it.
    std::vector<std::uint8_t> out;
    Put16(out, 0x8000 | 0x0fff);  // sent-time flag, no peer yet
    Put16(out, 0);                // sent time
    out.push_back(0x82);          // connect, to be acknowledged
    out.push_back(0xff);          // channel
    Put16(out, 1);                // reliable sequence number
    Put16(out, 0);                // outgoing peer id
    out.push_back(0xff);          // incoming session
    out.push_back(0xff);          // outgoing session
    Put32(out, 1392);             // mtu
    Put32(out, 32768);            // window size
    Put32(out, 2);                // channels
    Put32(out, 0);                // incoming bandwidth
    Put32(out, 0);                // outgoing bandwidth
    Put32(out, 5000);             // throttle interval
    Put32(out, 2);                // throttle acceleration
    Put32(out, 2);                // throttle deceleration
    // The one field that differs between datagrams. ENet ignores a repeated connect with the same
    // address, port and id, so a fixed id would not ask for a new peer each time.
    Put32(out, connectId);
    Put32(out, 0);  // data
    return out;
}

/// Runs a flood on a thread of its own until stopped or its time is up.
class Flood {
public:
    /// step is called about every millisecond with the seconds since the start.
    Flood(std::function<void(double)> step, double seconds)
        : thread_([this, step = std::move(step), seconds] {
              // The first step gets 0.0, and later ones get the measured time, which includes how
              // long the steps themselves took.
              const auto start = Clock::now();
              for (double t = 0.0; !stop_ && t < seconds;
                   t = std::chrono::duration<double>(Clock::now() - start).count()) {
                  step(t);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~Flood() {
        // Joining waits for a running step to finish, so whatever the step refers to must outlive
        // this object.
        stop_ = true;
        thread_.join();
    }

private:
    // Declared before the thread because members are initialised in this order and the thread
    // reads the flag as soon as it starts.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

/// Datagrams sent at rate per second from senders, round robin, each made by make(n).
std::function<void(double)> AtRate(std::vector<std::unique_ptr<RawSender>>& senders, double rate,
                                   std::function<std::vector<std::uint8_t>(std::uint32_t)> make) {
    // The counter is shared so that copies of the returned function go on counting together
    // instead of starting again at 0.
    auto sent = std::make_shared<std::uint32_t>(0);
    return [&senders, rate, make = std::move(make), sent](double t) {
        // Catches up with the clock rather than sending a fixed number per step. At 2000 per
        // second nothing goes out at t = 0, two datagrams are due by 1 ms, and a step that comes
        // 10 ms late sends about 20 at once. The list of senders must not be empty, as its size is
        // the divisor.
        for (; *sent < t * rate; ++*sent) senders[*sent % senders.size()]->Send(make(*sent));
    };
}

/// Seconds a new client on 127.0.0.1 takes to be in a room (a large number when it never is).
double SecondsToJoin(std::uint16_t port, const std::string& name) {
    NetClient client;
    const auto start = Clock::now();
    client.Connect("127.0.0.1", port, kVersion, name);
    // Keeps the join request to one, although the loop may see the Connected state on many passes.
    bool asked = false;
    while (Clock::now() - start < std::chrono::seconds(3)) {
        client.Service();
        if (client.GetState() == NetClient::State::Connected && !asked) {
            client.JoinRandomRoom();
            asked = true;
        }
        if (client.InRoom()) return std::chrono::duration<double>(Clock::now() - start).count();
        // A dropped client is not retried; it gives up at once and reports 99 seconds, which fails
        // the one-second limit of the test.
        if (client.GetState() == NetClient::State::Disconnected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 99.0;
}

/// count connections from one address, each replaced when the server drops it, that say hello
/// (when asked to) and then sit outside every room.
std::function<void(double)> Idlers(std::uint16_t port, const char* from, int count, bool hello) {
    // Held through a shared pointer because a std::function must be copyable and a vector of
    // unique pointers is not.
    auto transports = std::make_shared<std::vector<std::unique_ptr<EnetClientTransport>>>();
    // The address is captured as a bare pointer, so it must outlive the flood; the callers pass
    // string literals.
    return [=](double) {
        std::string error;
        // At most four attempts are made per step, failed ones included, so reaching 200
        // connections takes at least 50 steps. After a drop the size falls below count again, and
        // the next step refills it.
        for (int i = 0; i < 4 && static_cast<int>(transports->size()) < count; ++i)
            if (auto t = EnetClientTransport::Connect("127.0.0.1", port, error, from))
                transports->push_back(std::move(t));
        std::vector<TransportEvent> events;
        std::erase_if(*transports, [&](const std::unique_ptr<EnetClientTransport>& transport) {
            // The event list is reused for every transport and has to be emptied first, or one
            // connection's drop would also remove the next.
            events.clear();
            transport->Poll(events, 0);
            bool dropped = false;
            for (const TransportEvent& event : events) {
                if (hello && event.type == TransportEvent::Type::Connected)
                    transport->Send(Channel::Reliable,
                                    MessageCodec::EncodeClient(HelloMessage{1, kVersion, "idle"}));
                dropped = dropped || event.type == TransportEvent::Type::Disconnected;
            }
            return dropped;
        });
    };
}

struct FloodCase {
    const char* name;
    /// Server options: a small server where the flood alone would fill every place.
    std::vector<std::string> serverArguments;
    // Builds the step for Flood. It may fill senders, and the step it returns can keep a reference
    // to that vector, so the vector has to live longer than the flood.
    std::function<std::function<void(double)>(std::uint16_t port,
                                              std::vector<std::unique_ptr<RawSender>>& senders)>
        make;
};

// GoogleTest finds this function by its name and prints the case with it, instead of dumping the
// bytes of the struct.
void PrintTo(const FloodCase& flood, std::ostream* out) {
    *out << flood.name;
}

class RoomServerFloodTest : public ::testing::TestWithParam<FloodCase> {
protected:
    // The clients run inside the test process, so its console log is turned off. Turning it back
    // on in the destructor also covers a test that an assertion ends early.
    RoomServerFloodTest() { engine::Log::SetConsoleEnabled(false); }
    ~RoomServerFloodTest() override { engine::Log::SetConsoleEnabled(true); }
};

TEST_P(RoomServerFloodTest, ANewClientJoinsWithinASecondDuringAndAfterTheFlood) {
    RoomServerProcess server(GetParam().serverArguments);
    ASSERT_TRUE(server.Running());
    std::vector<std::unique_ptr<RawSender>> senders;
    double during = 0.0;
    {
        // make runs before the Flood is constructed, so the senders are complete before the thread
        // starts using them. The end of this block stops and joins the flood, which is why the
        // second measurement happens after it.
        Flood flood(GetParam().make(server.Port(), senders), 6.0);
        for (const auto& sender : senders) ASSERT_TRUE(sender->Bound());
        // Three seconds of flood come first, and a join attempt lasts at most about three more, so
        // it falls within the flood's six.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        during = SecondsToJoin(server.Port(), "during");
    }
    EXPECT_LT(during, 1.0) << GetParam().name;
    EXPECT_LT(SecondsToJoin(server.Port(), "after"), 1.0) << GetParam().name;
    EXPECT_TRUE(server.Alive());
}

std::vector<std::unique_ptr<RawSender>>& Senders(std::vector<std::unique_ptr<RawSender>>& senders,
                                                 std::uint16_t port, int count, int subnet) {
    for (int i = 0; i < count; ++i) {
        const std::string from = "127.0." + std::to_string(subnet) + "." + std::to_string(2 + i);
        senders.push_back(std::make_unique<RawSender>(from.c_str(), port));
    }
    return senders;
}

INSTANTIATE_TEST_SUITE_P(
    Floods, RoomServerFloodTest,
    ::testing::Values(
        FloodCase{"ConnectDatagramsFromOneAddress",
                  {"--max-rooms", "20"},
                  [](std::uint16_t port, auto& senders) {
                      return AtRate(Senders(senders, port, 1, 1), 2000.0,
                                    [](std::uint32_t n) { return ConnectDatagram(n + 1); });
                  }},
        FloodCase{"ConnectDatagramsFromManyAddresses",
                  {},
                  [](std::uint16_t port, auto& senders) {
                      // Spread over 200 addresses, this is only 10 datagrams per second from each,
                      // while the case above sends all 2000 from one.
                      return AtRate(Senders(senders, port, 200, 2), 2000.0,
                                    [](std::uint32_t n) { return ConnectDatagram(n + 1); });
                  }},
        FloodCase{"OversizedDatagrams",
                  {},
                  [](std::uint16_t port, auto& senders) {
                      // 6000 bytes is more than ENet's largest MTU of 4096. The fill byte is n
                      // modulo 256, so it changes from one datagram to the next.
                      return AtRate(Senders(senders, port, 1, 3), 1000.0, [](std::uint32_t n) {
                          return std::vector<std::uint8_t>(6000, static_cast<std::uint8_t>(n));
                      });
                  }},
        FloodCase{"HelloWithoutJoin",
                  {"--max-rooms", "20"},
                  [](std::uint16_t port, auto&) { return Idlers(port, "127.0.4.2", 200, true); }},
        FloodCase{"ManyConnectionsFromOneAddress",
                  {"--max-rooms", "20"},
                  [](std::uint16_t port, auto&) { return Idlers(port, "127.0.5.2", 300, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

/// Records master changes and the calls that reach a client.
struct Watcher : NetListener {
    std::vector<std::int32_t> marks;
    // 0 means that no change of master has been reported yet; the handover loop waits for it to
    // become something else.
    std::int32_t master = 0;
    void OnMasterChanged(const NetPlayer& player) override { master = player.id; }
    void OnRpc(const RpcCall& call) override {
        if (call.method == "Mark") marks.push_back(std::get<std::int32_t>(call.args.front()));
    }
};

/// Runs a master client in a child process that stays in room until it is killed (or 30 s).
pid_t StartMasterProcess(std::uint16_t port, const std::string& room) {
    const pid_t pid = fork();
    // The parent returns here with the child's id and has to kill and reap it. Only the child goes
    // on below.
    if (pid != 0) return pid;
    {
        NetClient client;
        client.Connect("127.0.0.1", port, kVersion, "master");
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::seconds(30)) {
            client.Service();
            if (client.GetState() == NetClient::State::Connected) client.JoinOrCreateRoom(room);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Ends the child without running exit handlers or returning into the test program, which would
    // otherwise carry on with the remaining tests a second time.
    _exit(0);
}

TEST(RoomServerHandoverTest, AKilledMasterIsReplacedWithinTwoSecondsAndItsCallsArrive) {
    engine::Log::SetConsoleEnabled(false);
    RoomServerProcess server;
    ASSERT_TRUE(server.Running());
    const pid_t masterProcess = StartMasterProcess(server.Port(), "handover");
    NetClient heir;
    NetClient caller;
    Watcher heirWatch;
    Watcher callerWatch;
    heir.SetListener(&heirWatch);
    caller.SetListener(&callerWatch);
    // Both clients are serviced on every pass, even when only one is awaited, so that the other's
    // connection stays alive. The condition is checked once more at the end, so a result from the
    // last pass still counts.
    const auto serviceUntil = [&](const std::function<bool()>& done, double seconds) {
        const auto start = Clock::now();
        while (!done() && std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            heir.Service();
            caller.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // The master joins first; then the heir, then the caller.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (NetClient* client : {&heir, &caller}) {
        client->Connect("127.0.0.1", server.Port(), kVersion, client == &heir ? "heir" : "caller");
        ASSERT_TRUE(serviceUntil([&] { return client->IsConnected(); }, 3.0));
        client->JoinOrCreateRoom("handover");
        ASSERT_TRUE(serviceUntil([&] { return client->InRoom(); }, 3.0));
    }
    // Three players prove that the child process is in the room too. Without it the heir could
    // already be the master, and the kill would hand nothing over.
    ASSERT_TRUE(serviceUntil([&] { return caller.Players().size() == 3; }, 3.0));
    const std::int32_t oldMaster = caller.MasterClientId();
    ASSERT_NE(oldMaster, heir.LocalPlayer()->id);

    kill(masterProcess, SIGKILL);
    // Reaping the child first makes sure it is gone before the handover is timed.
    waitpid(masterProcess, nullptr, 0);
    const auto killedAt = Clock::now();
    std::int32_t sent = 0;
    while (heirWatch.master == 0 && Clock::now() - killedAt < std::chrono::seconds(4)) {
        caller.Rpc(1, "Mark", RpcTarget::MasterClient, {sent++});
        // The condition is never true, so this services both clients for the full 20 ms and spaces
        // the calls that far apart during the handover.
        serviceUntil([] { return false; }, 0.02);
    }
    const double handover = std::chrono::duration<double>(Clock::now() - killedAt).count();
    EXPECT_EQ(heirWatch.master, heir.LocalPlayer()->id);
    EXPECT_LT(handover, 2.0);
    // Five more calls follow once the heir has been named master, so both the calls made during
    // the gap and those after it are checked.
    for (int i = 0; i < 5; ++i) caller.Rpc(1, "Mark", RpcTarget::MasterClient, {sent++});
    ASSERT_TRUE(serviceUntil([&] { return static_cast<int>(heirWatch.marks.size()) >= sent; }, 3.0))
        << heirWatch.marks.size() << " of " << sent << " calls reached the new master";
    // Each call carries its own number, so the mark at position i must be i. With 40 calls in the
    // gap and 5 after it, the heir must hold 0 to 44 in order; a lost or swapped call breaks the
    // match.
    for (std::int32_t i = 0; i < sent; ++i) ASSERT_EQ(heirWatch.marks[i], i);
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
