#include "game/multiplayer/NetworkView.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "game/multiplayer/NetSession.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetLimits.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* kMoveSpeed = "move_speed";

}  // namespace

void NetworkView::Describe(engine::TypeBuilder& b) {
    b.Field("SyncTransform", &NetworkView::SyncTransform)
        .Field("SyncAnimation", &NetworkView::SyncAnimation)
        .Field("JumpingParameter", &NetworkView::JumpingParameter)
        .Field("SyncTriggers", &NetworkView::SyncTriggers)
        .Field("MoveSpeedEasing", &NetworkView::MoveSpeedEasing)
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
        WriteAnimation(out);
    });
}

void NetworkView::WriteAnimation(platform::net::ByteWriter& out) {
    engine::Animator* animator = SyncAnimation ? ModelAnimator() : nullptr;
    if (!animator) return;
    out(animator->GetFloat(kMoveSpeed));
    out(animator->GetBool(JumpingParameter));
    triggerCounts_.resize(SyncTriggers.size());
    for (std::uint8_t count : triggerCounts_) out(count);
}

void NetworkView::SetTrigger(const std::string& name) {
    if (engine::Animator* animator = ModelAnimator()) animator->SetTrigger(name);
    if (!IsMine()) return;
    triggerCounts_.resize(SyncTriggers.size());
    for (std::size_t i = 0; i < SyncTriggers.size(); ++i)
        if (SyncTriggers[i] == name) ++triggerCounts_[i];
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
    engine::Animator* animator = animationHeard_ ? ModelAnimator() : nullptr;
    if (!animator) return;
    // The speed arrives a few times a second; easing it keeps the walk from stuttering.
    const float shown = animator->GetFloat(kMoveSpeed);
    const float keep = std::exp(-MoveSpeedEasing * context().time.deltaTime());
    animator->SetFloat(kMoveSpeed, moveSpeedGoal_ + (shown - moveSpeedGoal_) * keep);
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
    if (!in.AtEnd() && SyncAnimation) ReadAnimation(in, serverTime);
}

void NetworkView::ReadAnimation(platform::net::ByteReader& in, double serverTime) {
    float moveSpeed = 0;
    bool jumping = false;
    in(moveSpeed);
    in(jumping);
    std::vector<std::uint8_t> counts(SyncTriggers.size());
    for (std::uint8_t& count : counts) in(count);
    engine::Animator* animator = ModelAnimator();
    // States travel unreliably and may overtake each other: only the newest one counts.
    if (!in.Ok() || !in.AtEnd() || !animator || !std::isfinite(moveSpeed)) return;
    if (animationHeard_ && serverTime <= lastAnimationTime_) return;
    moveSpeedGoal_ = moveSpeed;
    animator->SetBool(JumpingParameter, jumping);
    // The first state only tells where the owner's counts stand: what it fired before this copy
    // heard of it is over.
    for (std::size_t i = 0; animationHeard_ && i < counts.size(); ++i)
        if (counts[i] != triggerCounts_[i]) animator->SetTrigger(SyncTriggers[i]);
    triggerCounts_ = std::move(counts);
    animationHeard_ = true;
    lastAnimationTime_ = serverTime;
}

}  // namespace game
