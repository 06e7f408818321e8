#pragma once

#include "game/multiplayer/NetBehaviour.h"
#include "platform/net/RpcTarget.h"
#include "platform/net/ViewInterpolator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace platform::net {
class ByteReader;
class ByteWriter;
}  // namespace platform::net

namespace game {

/// Receives the remote calls addressed to an object's networked view.
class NetRpcReceiver {
public:
    virtual ~NetRpcReceiver() = default;
    /// A remote call for this object arrived (the sender's own "all" calls too).
    virtual void OnNetworkRpc(const platform::net::RpcCall& call) = 0;
};

/// An object's networked view: its id in the room, the remote calls that reach the components
/// of the object, and the position and rotation that the owner sends and the other copies follow
/// smoothly. With SyncAnimation the pet model's moving speed (eased on the copies), jumping flag
/// and triggers travel with the pose, so remote pets walk, jump and hit as their owners do.
class NetworkView : public NetBehaviour {
public:
    static constexpr std::string_view TypeName = "NetworkView";
    /// Whether the owner's position and rotation are carried to the other copies.
    bool SyncTransform = true;
    /// Whether the pet model's moving and jumping parameters travel with the pose.
    bool SyncAnimation = false;
    /// The model's jumping flag carried with SyncAnimation (beside "move_speed").
    std::string JumpingParameter = "IsJumping";
    /// The model's triggers carried with SyncAnimation: each one the owner fires through
    /// SetTrigger fires once on every copy.
    std::vector<std::string> SyncTriggers = {"trigger_punch", "trigger_idle"};
    /// How fast a copy's moving speed closes on the received one, per second.
    float MoveSpeedEasing = 12;
    /// Id of a view placed in the scene (1 to 999, the same on every client); 0 for the views of
    /// networked objects, which get theirs when they are created.
    int SceneViewId = 0;

    /// Binds the view to its id in the room; the owner starts sending its pose.
    void Bind(std::int32_t viewId);
    /// The view's id (0 before it is bound).
    std::int32_t viewId() const { return viewId_; }
    /// Whether this client owns the view (true while the game is offline).
    bool IsMine() const;
    /// Fires a trigger of the pet model; on the owner a synchronised one also reaches the copies.
    void SetTrigger(const std::string& name);
    /// Sends a remote call to the copies of this view.
    void Rpc(const std::string& method, platform::net::RpcTarget target,
             const std::vector<platform::net::NetValue>& args, bool buffered);

    /// Binds a scene view to its id.
    void Start() override;
    /// Moves a remote copy toward the received pose.
    void Update() override;
    /// Stops sending.
    void OnDestroy() override;
    void OnRpc(const platform::net::RpcCall& call) override;
    void OnViewState(std::int32_t viewId, std::int32_t ownerId, double serverTime,
                     std::span<const std::uint8_t> state) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Animator* ModelAnimator() const;
    void WriteAnimation(platform::net::ByteWriter& out);
    void ReadAnimation(platform::net::ByteReader& in, double serverTime);

    std::int32_t viewId_ = 0;
    platform::net::ViewInterpolator interpolator_;
    // Owner: how often each synchronised trigger was fired (wrapping); copies: the counts last
    // applied, so a trigger fires once however many states repeat it.
    std::vector<std::uint8_t> triggerCounts_;
    bool animationHeard_ = false;
    double lastAnimationTime_ = 0;
    float moveSpeedGoal_ = 0;
};

}  // namespace game
