#pragma once

#include "game/multiplayer/NetworkView.h"
#include "game/multiplayer/StartPose.h"

namespace game {

/// A coin of a multiplayer scene. The room's master client decides who takes it: the first claim
/// it hears wins, the coin vanishes on every client, only the winner's wallet is paid, and the
/// master brings it back for everyone after ResetTime.
class MultiplayerCoin : public NetBehaviour, public NetRpcReceiver {
public:
    static constexpr std::string_view TypeName = "MultiplayerCoin";
    /// A player's request to the master to take the coin.
    static constexpr const char* ClaimCall = "ClaimCoin";
    /// The master's answer to every client: who took the coin (the player id).
    static constexpr const char* TakenCall = "CoinTaken";
    /// Coins paid into the wallet.
    int CoinValue = 25;
    /// Seconds before the coin comes back.
    float ResetTime = 20;

    /// Master client: sends the coin's return to every client.
    void SendReset();
    /// Puts the coin back and shows it again.
    void SetPosRotNetwork();
    /// Whether the room's master named a taker and the coin is not back yet.
    bool Taken() const { return taken_; }
    /// Whether the coin is hidden on this client (taken, or claimed by the local player).
    bool Away() const { return away_; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnNetworkRpc(const platform::net::RpcCall& call) override;
    /// A new master takes over the return of a coin that is away.
    void OnMasterChanged(const platform::net::NetPlayer& master) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void Show(bool visible);
    void Decide(std::int32_t claimerId);
    void TakenBy(std::int32_t takerId);
    void PayLocalPlayer();
    bool FromMaster(const platform::net::RpcCall& call) const;

    StartPose startPose_;
    bool taken_ = false;
    bool away_ = false;
};

}  // namespace game
