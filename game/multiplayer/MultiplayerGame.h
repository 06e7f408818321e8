#pragma once

#include "engine/core/Handle.h"
#include "game/multiplayer/NetworkView.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

class NetSession;

/// The match component of the networked pet template: every copy of a pet shows its owner's
/// pet model, accessory and name through buffered remote calls; the local copy adds the local
/// player's points to the player property "score" and leaves after a long idle spell.
class MultiplayerGame : public engine::Component, public NetRpcReceiver {
public:
    static constexpr std::string_view TypeName = "MultiplayerGame";
    /// Player property holding the round's points.
    static constexpr const char* ScoreKey = "score";

    /// The pet shown when the player never chose one (the catalogue's first pet).
    std::string DefaultPetName = "Sammy";
    /// Idle seconds after which the player is taken out of the room.
    float InactiveDisconnectTime = 300;
    /// The idle disconnect has started.
    bool Disconnecting = false;
    /// Idle seconds left.
    float DisconnectTimeLeft = 0;
    /// A round is being played.
    bool gameRunning = true;
    /// Bump sounds, one picked at random per bump.
    std::vector<std::string> ThudSounds;
    /// Sound of a collected coin.
    std::string CoinCollectAudioClip;
    /// One model per selectable pet, each named as the pet.
    std::vector<engine::Handle<engine::GameObject>> Pets;
    /// The name tag over the pet (the other players' names show there).
    engine::Handle<engine::Text> NameTag;

    /// The local pet's component, or nullptr.
    static MultiplayerGame* Instance();
    /// The local pet of a scene, or nullptr.
    static MultiplayerGame* LocalIn(const engine::Scene& scene);
    /// The local player's display name.
    static std::string& PlayerName();

    /// The pet model shown (its child's name).
    const std::string& petName() const { return petName_; }
    /// The name on the tag (empty on the owner's own copy).
    const std::string& nameTag() const { return nameTag_; }
    /// The accessory the pet wears (empty: none).
    const std::string& accessory() const { return accessory_; }
    /// The last emoticon received.
    const std::string& emoticon() const { return emoticon_; }
    /// The last talk text received.
    const std::string& talkText() const { return talkText_; }
    /// Whether this copy is the local player's pet.
    bool IsLocal() const;

    /// Relays an emoticon to every copy of the local pet.
    void ChangeEmoticon(std::string emoticon);
    /// Relays a talk text to every copy of the local pet.
    void ChangeTalkText(std::string text);
    /// Restarts the idle countdown.
    void ResetIdleTimer();
    /// Adds points to the local player's score.
    void ShowScore(const std::string& itemName, int itemScore);
    /// The score table of the room: one line per display name, highest score first, the local
    /// player's line in white (the flag does not change it).
    std::string GetScores(bool final) const;
    /// Refreshes the live score table when the menu asked for it.
    void UpdateScoreText();
    /// Ends the round on the local pet: the results for waitSeconds, then the score is reset.
    void EndGame(int waitSeconds);
    /// The table shown at the end of the last round (empty before one ended).
    const std::string& lastResults() const { return lastResults_; }
    /// Rounds that ended on this client during the visit.
    int roundsEnded() const { return roundsEnded_; }
    /// Shows how many players are in the room (nothing while alone).
    void UpdateNumPlayers();
    /// Plays one of the bump sounds on the pet.
    void PlayThudSound();
    /// Plays the coin sound on the pet.
    void PlayCoinCollectSound();
    /// Leaves the room and loads a scene.
    void LoadLevel(std::string levelName);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnNetworkRpc(const platform::net::RpcCall& call) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void LoadPet(std::string name);
    void LoadAccessories(const std::string& pet, const std::string& accessory);
    void SetName(const std::string& name);
    void ShowResults(bool visible);
    void SetOwnScore(std::int32_t score);
    void PlayOnce(const std::string& clip);
    NetworkView* view() const;
    NetSession* session() const;

    std::string petName_;
    std::string accessory_;
    engine::Handle<engine::GameObject> worn_;
    std::string nameTag_;
    std::string emoticon_;
    std::string talkText_;
    bool started_ = false;
    float resultsLeft_ = 0;
    int shownRestartSeconds_ = -1;
    std::string lastResults_;
    int roundsEnded_ = 0;
};

}  // namespace game
