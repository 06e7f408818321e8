#include "game/multiplayer/NetworkView.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "game/multiplayer/NetSession.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetLimits.h"

namespace game {
namespace {

constexpr const char* kMoveSpeed = "move_speed";

}  // namespace

void NetworkView::Describe(engine::TypeBuilder& b) {
    b.Field("SyncTransform", &NetworkView::SyncTransform)
        .Field("SyncAnimation", &NetworkView::SyncAnimation)
        .Field("JumpingParameter", &NetworkView::JumpingParameter)
        .Field("SceneViewId", &NetworkView::SceneViewId);
}

void NetworkView::Start() {
    if (SceneViewId > 0 && SceneViewId < platform::net::NetLimits::kViewIdBlock && viewId_ == 0)
        viewId_ = SceneViewId;
}

void NetworkView::Bind(std::int32_t viewId) {
    viewId_ = viewId;
    NetSession* net = session();
    if (!net || !SyncTransform || !IsMine()) return;
    net->client().SetViewWriter(viewId, [this](platform::net::ByteWriter& out) {
        out(gameObject().transform().position());
        out(gameObject().transform().rotation());
        engine::Animator* animator = SyncAnimation ? ModelAnimator() : nullptr;
        if (!animator) return;
        out(animator->GetFloat(kMoveSpeed));
        out(animator->GetBool(JumpingParameter));
    });
}

engine::Animator* NetworkView::ModelAnimator() const {
    // The chosen pet model is the only active one, so its controller is the first active one.
    return gameObject().GetComponentInChildren<engine::Animator>();
}

bool NetworkView::IsMine() const {
    NetSession* net = session();
    return !net || viewId_ == 0 || net->client().IsMine(viewId_);
}

void NetworkView::Rpc(const std::string& method, platform::net::RpcTarget target,
                      const std::vector<platform::net::NetValue>& args, bool buffered) {
    if (NetSession* net = session(); net && viewId_ != 0)
        net->client().Rpc(viewId_, method, target, args, buffered);
}

void NetworkView::Update() {
    NetSession* net = session();
    if (!net || viewId_ == 0 || IsMine()) return;
    if (auto pose = interpolator_.Sample(net->client().ServerTime()))
        gameObject().transform().SetPositionAndRotation(pose->position, pose->rotation);
}

void NetworkView::OnDestroy() {
    if (NetSession* net = session(); net && viewId_ != 0) net->client().ClearViewWriter(viewId_);
    NetBehaviour::OnDestroy();
}

void NetworkView::OnRpc(const platform::net::RpcCall& call) {
    if (call.viewId != viewId_ || viewId_ == 0) return;
    // Anyone may reset a scene object, but only its owner speaks for a player's object: a call
    // from someone else (a hostile or broken client) would change another player's pet.
    if (viewId_ >= platform::net::NetLimits::kViewIdBlock) {
        const auto& objects = session()->client().Objects();
        const auto object = objects.find(viewId_);
        if (object == objects.end() || object->second.ownerId != call.senderId) {
            engine::Log::Warningf("Ignored '{}' from player {} on view {}, which is not theirs",
                                  call.method, call.senderId, viewId_);
            return;
        }
    }
    for (NetRpcReceiver* receiver : gameObject().GetComponents<NetRpcReceiver>())
        receiver->OnNetworkRpc(call);
}

void NetworkView::OnViewState(std::int32_t viewId, std::int32_t, double serverTime,
                              std::span<const std::uint8_t> state) {
    if (viewId != viewId_ || viewId_ == 0 || !SyncTransform) return;
    platform::net::ByteReader in(state);
    platform::net::ViewInterpolator::Pose pose;
    // A state that does not hold a whole pose is dropped; the next one will do.
    in(pose.position);
    in(pose.rotation);
    if (!in.Ok()) return;
    interpolator_.Push(serverTime, pose);
    if (in.AtEnd() || !SyncAnimation) return;
    float moveSpeed = 0;
    bool jumping = false;
    in(moveSpeed);
    in(jumping);
    engine::Animator* animator = ModelAnimator();
    if (!in.Ok() || !in.AtEnd() || !animator) return;
    animator->SetFloat(kMoveSpeed, moveSpeed);
    animator->SetBool(JumpingParameter, jumping);
}

}  // namespace game
