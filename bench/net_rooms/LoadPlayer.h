#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::net {
class ByteWriter;
}

namespace bench::rooms {

/// Rooms, their players and how often each player sends the state of its pet.
inline constexpr int kRooms = 100;
inline constexpr int kPlayersPerRoom = 10;
inline constexpr int kPlayers = kRooms * kPlayersPerRoom;
inline constexpr double kStatesPerSecond = 15.0;

/// Seconds on the steady clock, which the players of one run share.
double SteadySeconds();

/// Writes the state of a player's pet as the game does: the time it was written (so a reader
/// can tell how old it is), its pose and four animation values; advances phase.
void WritePetState(platform::net::ByteWriter& out, float& phase);

/// The pet states one player has read and how long each took from its writer.
struct StateTally {
    std::int64_t states = 0;
    std::vector<double> latencies;
    /// Counts one state written by WritePetState.
    void Record(std::span<const std::uint8_t> state);
};

/// One player of the load, whichever server it talks to.
class LoadPlayer {
public:
    virtual ~LoadPlayer() = default;
    /// Starts connecting to the server on port as the player with this index (room index / 10).
    virtual void Connect(std::uint16_t port, int index) = 0;
    /// Handles what arrived, joins its room once connected and sends what is due.
    virtual void Service() = 0;
    /// Whether the player has asked for its room.
    virtual bool Joined() const = 0;
    /// Whether the player's room holds all its players.
    virtual bool Seated() const = 0;
    /// Starts sending the state of the player's pet kStatesPerSecond times a second.
    virtual void StartSending() = 0;
    /// The shortest recent ping round trip, in seconds.
    virtual double RoundTrip() const = 0;
    /// The pet states read so far.
    StateTally tally;
};

/// Seats every player in its room, in waves of a hundred so that one thread keeps up with the
/// handshakes; empty on success, otherwise what went wrong.
std::string SeatPlayers(const std::vector<std::unique_ptr<LoadPlayer>>& players, std::uint16_t port);

}  // namespace bench::rooms
