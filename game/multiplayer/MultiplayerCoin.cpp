#include "game/multiplayer/MultiplayerCoin.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/multiplayer/CoinsManagerMultiplayer.h"
#include "game/multiplayer/MultiplayerGame.h"

namespace game {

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
    if (!taker.CompareTag("Player")) return;
    MultiplayerGame* pet = taker.GetComponent<MultiplayerGame>();
    if (!pet || !pet->IsLocal()) return;
    Invoke("SendReset", ResetTime);
    if (auto* wallet = taker.GetComponent<CoinsManagerMultiplayer>()) wallet->AddCoins(CoinValue, true);
    Show(false);
}

void MultiplayerCoin::SendReset() {
    StartPose::SendReset(gameObject());
}

void MultiplayerCoin::OnNetworkRpc(const platform::net::RpcCall& call) {
    if (call.method == StartPose::ResetCall) SetPosRotNetwork();
}

void MultiplayerCoin::SetPosRotNetwork() {
    startPose_.Restore(gameObject());
    Show(true);
}

void MultiplayerCoin::Show(bool visible) {
    if (auto* trigger = gameObject().GetComponent<engine::BoxCollider>()) trigger->SetEnabled(visible);
    if (auto* look = gameObject().GetComponentInChildren<engine::MeshRenderer>(true))
        look->SetEnabled(visible);
}

}  // namespace game
