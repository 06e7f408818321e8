#pragma once

#include "LoadPlayer.h"

#include "platform/net/NetClient.h"

#include <string>

namespace bench::rooms {

/// A game client that joins its room as soon as it is connected, as the game does (the server
/// drops connections that stay outside rooms), and writes its pet's state.
class RoomPlayer : public LoadPlayer, platform::net::NetListener {
public:
    RoomPlayer();
    void Connect(std::uint16_t port, int index) override;
    void Service() override;
    bool Joined() const override { return client_.InRoom(); }
    bool Seated() const override { return client_.Players().size() == kPlayersPerRoom; }
    void StartSending() override;
    double RoundTrip() const override { return client_.RoundTrip(); }

private:
    void OnViewState(std::int32_t, std::int32_t, double,
                     std::span<const std::uint8_t> state) override;

    platform::net::NetClient client_;
    std::string room_;
    float phase_ = 0.0f;
};

}  // namespace bench::rooms
