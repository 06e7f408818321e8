#pragma once

#include "engine/core/Handle.h"
#include "game/multiplayer/NetworkView.h"
#include "game/multiplayer/StartPose.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A scoring object of a multiplayer scene: the local pet that bumps into it knocks it up and
/// scores once; the knocker then puts it back on every client through the object's own view.
class NetworkItemCollission : public engine::Component, public NetRpcReceiver {
public:
    static constexpr std::string_view TypeName = "NetworkItemCollission";
    /// The remote call that shows a knock on the other clients.
    static constexpr const char* KnockCall = "KnockedNetwork";
    /// Upward impulse when knocked.
    float UpForce = 5;
    /// Knocked and not yet reset on this client.
    bool Collided = false;
    /// Seconds before the reset.
    float ResetTime = 10;
    /// Whether the reset is sent at all.
    bool DoResetAfterTime = true;
    /// Points for the knock.
    int Score = 25;

    /// Sends the reset to every client.
    void SendReset();
    /// Puts the object back where it started and makes it ready again.
    void SetPosRotNetwork();

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnNetworkRpc(const platform::net::RpcCall& call) override;
    /// Whether this client's own pet made the current knock (and so scored it).
    bool KnockedByLocalPet() const { return knockedByLocalPet_; }

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void KnockUp();

    engine::Handle<engine::Rigidbody> rigidbody_;
    StartPose startPose_;
    bool knockedByLocalPet_ = false;
};

}  // namespace game
