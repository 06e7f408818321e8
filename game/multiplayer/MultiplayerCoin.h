#pragma once

#include "game/multiplayer/NetworkView.h"
#include "game/multiplayer/StartPose.h"

namespace game {

/// A coin of a multiplayer scene: the local pet that takes it pays it into its own wallet and
/// the coin hides for that player only; its return is sent to every client.
class MultiplayerCoin : public engine::Component, public NetRpcReceiver {
public:
    static constexpr std::string_view TypeName = "MultiplayerCoin";
    /// Coins paid into the wallet.
    int CoinValue = 25;
    /// Seconds before the coin comes back.
    float ResetTime = 20;

    /// Sends the coin's return to every client.
    void SendReset();
    /// Puts the coin back and shows it again.
    void SetPosRotNetwork();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnNetworkRpc(const platform::net::RpcCall& call) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void Show(bool visible);

    StartPose startPose_;
};

}  // namespace game
