#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace platform::net {

/// One end's bookkeeping for a reliable, ordered stream over a lossy link: numbers outgoing
/// packets, keeps them until a cumulative acknowledgement covers them and says which are due for
/// resending; puts incoming packets back in order and drops duplicates.
class ReliableChannel {
public:
    /// An outgoing packet that should go on the wire now.
    struct Outgoing {
        std::uint32_t sequence = 0;
        const std::vector<std::uint8_t>* bytes = nullptr;
    };

    /// Numbers and keeps a new outgoing packet; it is due at once.
    void Queue(std::vector<std::uint8_t> bytes);
    /// Packets never sent, or sent at least timeout seconds ago and still unacknowledged; marks
    /// them sent at now.
    std::vector<Outgoing> Due(double now, double timeout);
    /// Forgets every outgoing packet below nextExpected, which the other end has received.
    void Acknowledge(std::uint32_t nextExpected);
    /// Takes an incoming packet; appends the packets now deliverable in order to deliver and
    /// returns the acknowledgement to send back.
    std::uint32_t Receive(std::uint32_t sequence, std::vector<std::uint8_t> bytes,
                          std::vector<std::vector<std::uint8_t>>& deliver);
    /// Whether every outgoing packet has been acknowledged.
    bool Idle() const { return unacked_.empty(); }

private:
    struct Pending {
        std::vector<std::uint8_t> bytes;
        double sentAt = -1.0;
    };

    std::uint32_t nextSequence_ = 0;
    std::map<std::uint32_t, Pending> unacked_;
    std::uint32_t nextExpected_ = 0;
    std::map<std::uint32_t, std::vector<std::uint8_t>> early_;
};

}  // namespace platform::net
