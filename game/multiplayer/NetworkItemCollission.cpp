#include "game/multiplayer/NetworkItemCollission.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/multiplayer/MultiplayerGame.h"

namespace game {

void NetworkItemCollission::Describe(engine::TypeBuilder& b) {
    b.Field("UpForce", &NetworkItemCollission::UpForce)
        .Field("ResetTime", &NetworkItemCollission::ResetTime)
        .Field("DoResetAfterTime", &NetworkItemCollission::DoResetAfterTime)
        .Field("Score", &NetworkItemCollission::Score)
        .Operation("SendReset", &NetworkItemCollission::SendReset)
        .Operation("SetPosRotNetwork", &NetworkItemCollission::SetPosRotNetwork);
}

void NetworkItemCollission::Start() {
    rigidbody_ = engine::Handle<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
    initialPos_ = gameObject().transform().position();
    intialRot_ = gameObject().transform().eulerAngles();
}

void NetworkItemCollission::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    MultiplayerGame* pet = collision.gameObject->GetComponent<MultiplayerGame>();
    if (!pet) return;
    if (!Collided && pet->IsLocal()) {
        Collided = true;
        if (engine::Rigidbody* body = rigidbody_.Get()) {
            body->IsKinematic = false;
            body->AddForce(glm::vec3(0, UpForce, 0), engine::ForceMode::Impulse);
        }
        Invoke("SendReset", ResetTime);
        pet->ShowScore("", Score);
    }
    pet->PlayThudSound();
}

void NetworkItemCollission::SendReset() {
    if (!DoResetAfterTime) return;
    if (NetworkView* view = gameObject().GetComponent<NetworkView>())
        view->Rpc("SetPosRotNetwork", platform::net::RpcTarget::AllViaServer, {}, true);
}

void NetworkItemCollission::OnNetworkRpc(const platform::net::RpcCall& call) {
    if (call.method == "SetPosRotNetwork") SetPosRotNetwork();
}

void NetworkItemCollission::SetPosRotNetwork() {
    gameObject().transform().SetPosition(initialPos_);
    gameObject().transform().SetEulerAngles(intialRot_);
    Collided = false;
}

}  // namespace game
