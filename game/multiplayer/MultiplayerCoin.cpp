#include "game/multiplayer/MultiplayerCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/multiplayer/CoinsManagerMultiplayer.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/multiplayer/NetSession.h"
#include "platform/net/NetClient.h"

namespace game {

using platform::net::NetValue;
using platform::net::RpcTarget;

void MultiplayerCoin::Describe(engine::TypeBuilder& b) {
    b.Field("CoinValue", &MultiplayerCoin::CoinValue)
        .Field("ResetTime", &MultiplayerCoin::ResetTime)
        .Operation("SendReset", &MultiplayerCoin::SendReset)
        .Operation("SetPosRotNetwork", &MultiplayerCoin::SetPosRotNetwork);
}

void MultiplayerCoin::Start() {
    startPose_.Record(gameObject());
}

void MultiplayerCoin::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& taker = other.gameObject();
    if (!taker.CompareTag("Player") || away_) return;
    MultiplayerGame* pet = taker.GetComponent<MultiplayerGame>();
    if (!pet || !pet->IsLocal()) return;
    NetSession* net = session();
    auto* view = gameObject().GetComponent<NetworkView>();
    if (!net || !net->client().InRoom() || !view) {
        // Without a room there is nobody to share the coin with.
        TakenBy(0);
        Invoke("SetPosRotNetwork", ResetTime);
        return;
    }
    // Two players may touch the coin at once on their own screens; the master's order decides.
    // The claimer sees it vanish at once and is paid when the master names it the taker.
    away_ = true;
    Show(false);
    view->Rpc(ClaimCall, RpcTarget::MasterClient, {}, false);
}

void MultiplayerCoin::OnNetworkRpc(const platform::net::RpcCall& call) {
    if (call.method == ClaimCall) {
        Decide(call.senderId);
        return;
    }
    // Only the master speaks for a coin: anyone else naming a taker or bringing a coin back
    // early would be paying themselves.
    if (!FromMaster(call)) {
        engine::Log::Warningf("Ignored '{}' on coin '{}' from player {}, who is not the master",
                              call.method, gameObject().name, call.senderId);
        return;
    }
    if (call.method == StartPose::ResetCall) {
        SetPosRotNetwork();
    } else if (call.method == TakenCall && !call.args.empty()) {
        if (const auto* taker = std::get_if<std::int32_t>(&call.args.front())) TakenBy(*taker);
    }
}

bool MultiplayerCoin::FromMaster(const platform::net::RpcCall& call) const {
    NetSession* net = session();
    return net && call.senderId == net->client().MasterClientId();
}

void MultiplayerCoin::Decide(std::int32_t claimerId) {
    NetSession* net = session();
    auto* view = gameObject().GetComponent<NetworkView>();
    if (!net || !net->client().IsMasterClient() || !view) return;
    // The first claim wins; later ones find the coin taken until it is back.
    if (taken_ || net->client().FindPlayer(claimerId) == nullptr) return;
    taken_ = true;
    away_ = true;
    Show(false);
    view->Rpc(TakenCall, RpcTarget::AllViaServer, {NetValue(claimerId)}, false);
    Invoke("SendReset", ResetTime);
}

void MultiplayerCoin::TakenBy(std::int32_t takerId) {
    taken_ = true;
    away_ = true;
    Show(false);
    NetSession* net = session();
    const platform::net::NetPlayer* local = net ? net->client().LocalPlayer() : nullptr;
    if (!local || local->id == takerId) PayLocalPlayer();
}

void MultiplayerCoin::PayLocalPlayer() {
    MultiplayerGame* local = MultiplayerGame::LocalIn(scene());
    if (!local) return;
    if (auto* wallet = local->gameObject().GetComponent<CoinsManagerMultiplayer>())
        wallet->AddCoins(CoinValue, true);
}

void MultiplayerCoin::OnMasterChanged(const platform::net::NetPlayer&) {
    // The old master's pending return left with it.
    NetSession* net = session();
    if (taken_ && net && net->client().IsMasterClient() && !IsInvoking("SendReset"))
        Invoke("SendReset", ResetTime);
}

void MultiplayerCoin::SendReset() {
    NetSession* net = session();
    if (net && net->client().IsMasterClient()) StartPose::SendReset(gameObject());
}

void MultiplayerCoin::SetPosRotNetwork() {
    taken_ = false;
    away_ = false;
    startPose_.Restore(gameObject());
    Show(true);
}

void MultiplayerCoin::Show(bool visible) {
    if (auto* trigger = gameObject().GetComponent<engine::BoxCollider>()) trigger->SetEnabled(visible);
    if (auto* look = gameObject().GetComponentInChildren<engine::MeshRenderer>(true))
        look->SetEnabled(visible);
}

}  // namespace game
