#pragma once

#include "LoadPlayer.h"

#include "platform/net/ClientTransport.h"
#include "platform/net/ClockSync.h"

#include <memory>

namespace bench::rooms {

/// A player of the bare ENet relay: the game's UDP client transport, sending the game's pet
/// state and ping packets at the game's rates, without the room protocol around them.
class BarePlayer : public LoadPlayer {
public:
    void Connect(std::uint16_t port, int index) override;
    void Service() override;
    bool Joined() const override { return joined_; }
    bool Seated() const override { return seats_ == kPlayersPerRoom; }
    void StartSending() override { sending_ = true; }
    double RoundTrip() const override { return clock_.RoundTrip(); }

private:
    void Read(const std::vector<std::uint8_t>& packet, double now);
    void ReadBatch(const std::vector<std::uint8_t>& packet);

    std::unique_ptr<platform::net::ClientTransport> wire_;
    std::vector<platform::net::TransportEvent> events_;
    platform::net::ClockSync clock_;
    std::uint16_t room_ = 0;
    bool connected_ = false;
    bool joined_ = false;
    bool sending_ = false;
    int seats_ = 0;
    double nextPing_ = 0.0;
    double nextState_ = 0.0;
    float phase_ = 0.0f;
};

}  // namespace bench::rooms
