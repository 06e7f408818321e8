#pragma once

#include "engine/core/Handle.h"
#include "game/multiplayer/NetBehaviour.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The controller of a multiplayer scene: connects to the room server with the scene's version,
/// finds or creates a room, spawns the local pet there, builds every player's networked copies
/// and unlocks the controls once in the room.
class MultiplayerGameSetup : public NetBehaviour {
public:
    static constexpr std::string_view TypeName = "MultiplayerGameSetup";
    /// Resource path of the networked pet template.
    static constexpr const char* PetTemplate = "prefabs/Multiplayer_CharController";

    /// Connect in the first frame.
    bool AutoConnect = true;
    /// Player limit of the rooms this client creates.
    int MaxNumPlayers = 10;
    /// Where pets may appear.
    std::vector<engine::Handle<engine::Transform>> SpanwPoints;
    /// Shown once in a room.
    engine::Handle<engine::GameObject> EmoticonButton;
    /// Shown once in a room (may be absent).
    engine::Handle<engine::GameObject> TalkButton;
    /// Hidden once in a room.
    engine::Handle<engine::GameObject> LoadingImage;
    /// One connection attempt per scene.
    bool ConnectInUpdate = true;
    /// The local pet once spawned.
    engine::Handle<engine::GameObject> player;

    /// A player met in the room during this visit, as last heard of.
    struct MetPlayer {
        /// Display name.
        std::string name;
        /// The pet model the player's pet shows.
        std::string pet;
        /// The player's points ("score").
        std::int32_t score = 0;
        /// Seconds the room went without word from the player before it was told they left
        /// (negative while they are in the room or when nothing was heard of them).
        double silenceBeforeLeaving = -1;
        /// When the room heard the player last, on the server's clock (0: never).
        double lastHeard = 0;
    };
    /// Everyone met in the room this visit by player id, those who left too.
    const std::map<std::int32_t, MetPlayer>& metPlayers() const { return met_; }
    /// The names of the room's master clients in the order this client saw them take over.
    const std::vector<std::string>& masters() const { return masters_; }

    /// The version string clients of this scene meet with: the game's number and the scene name.
    static std::string VersionFor(const std::string& sceneName);

    /// Joins the named room of the menu, or a random one.
    void JoinRoom();
    /// Spawns the local pet near a random spawn point.
    void SetupPlayer();
    /// Empties the "New Player Joined!" label.
    void HidePlayerJoinedText();
    /// Leaves the room and disconnects.
    void DisconnectNetwork();
    /// Shows an emoticon over the local pet on every client (nothing before the pet exists).
    void ChangeEmoticon(std::string emoticon);
    /// Shows a talk bubble over the local pet on every client (nothing before the pet exists).
    void ChangeTalkText(std::string text);

    void Start() override;
    void Update() override;
    void OnConnected() override;
    void OnJoinedRoom() override;
    void OnJoinFailed(const std::string& reason) override;
    void OnPlayerEntered(const platform::net::NetPlayer& player) override;
    void OnPlayerLeft(const platform::net::NetPlayer& player) override;
    void OnMasterChanged(const platform::net::NetPlayer& master) override;
    void OnViewState(std::int32_t viewId, std::int32_t ownerId, double serverTime,
                     std::span<const std::uint8_t> state) override;
    void OnPlayerNameChanged(const platform::net::NetPlayer& player) override;
    void OnPlayerPropertiesChanged(const platform::net::NetPlayer& player,
                                   const platform::net::NetProperties& changed) override;
    void OnRpc(const platform::net::RpcCall& call) override;
    void OnInstantiate(const platform::net::NetObject& object) override;
    void OnDestroy(std::int32_t viewId) override;
    using NetBehaviour::OnDestroy;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void SetControlsEnabled(bool enabled);
    void Meet(const platform::net::NetPlayer& player);

    std::map<std::int32_t, MetPlayer> met_;
    std::vector<std::string> masters_;
};

}  // namespace game
