/*
 * Runs a knock-and-reset cycle that the clients share through remote calls. A bump by the local
 * pet knocks the object up, tells the others, scores and starts the reset timer; the others repeat
 * only the knock when KnockCall arrives. Collided blocks further knocks until SetPosRotNetwork
 * clears it.
 */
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
    // Restore returns to this pose, so it has to be taken before anything knocks the object away.
    startPose_.Record(gameObject());
}

void NetworkItemCollission::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    MultiplayerGame* pet = collision.gameObject->GetComponent<MultiplayerGame>();
    if (!pet) return;
    // With the default 10 seconds, a second bump 4 seconds after the knock only thuds: no points,
    // no new timer. A remote pet's bump also just thuds, as its own client reports the knock.
    if (!Collided && pet->IsLocal()) {
        KnockUp();
        knockedByLocalPet_ = true;
        // The other clients see the knock too, and their pets cannot score it again.
        if (auto* view = gameObject().GetComponent<NetworkView>())
            view->Rpc(KnockCall, platform::net::RpcTarget::Others, {}, true);
        Invoke("SendReset", ResetTime);
        pet->ShowScore("", Score);
    }
    pet->PlayThudSound();
}

void NetworkItemCollission::KnockUp() {
    Collided = true;
    if (engine::Rigidbody* body = rigidbody_.Get()) {
        // A kinematic body does not answer to forces, so this comes before the impulse.
        body->IsKinematic = false;
        body->AddForce(glm::vec3(0, UpForce, 0), engine::ForceMode::Impulse);
    }
}

void NetworkItemCollission::SendReset() {
    // The timer runs even when resets are off; the object then stays knocked, and cannot score,
    // until a reset arrives some other way.
    if (!DoResetAfterTime) return;
    StartPose::SendReset(gameObject());
}

void NetworkItemCollission::OnNetworkRpc(const platform::net::RpcCall& call) {
    if (call.method == StartPose::ResetCall) SetPosRotNetwork();
    // Starts no timer and leaves knockedByLocalPet_ alone, since the reset is the knocker's task.
    // An object already knocked here gets no second impulse.
    if (call.method == KnockCall && !Collided) KnockUp();
}

void NetworkItemCollission::SetPosRotNetwork() {
    startPose_.Restore(gameObject());
    Collided = false;
    knockedByLocalPet_ = false;
}

}  // namespace game
