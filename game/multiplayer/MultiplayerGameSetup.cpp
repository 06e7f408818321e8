/*
 * Takes a client from an unconnected scene into a room with a pet of its own. Update opens the
 * connection, OnConnected leads to JoinRoom, and OnJoinedRoom spawns the pet and unlocks the
 * controls. SetupPlayer only asks the network client for the pet; the game object itself is built
 * in OnInstantiate, the same path that builds the other players' pets. Alongside this, the room
 * callbacks keep a record of the visit in met_ and masters_, whose entries outlast the players
 * they describe.
 */
#include "game/multiplayer/MultiplayerGameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "game/frontend/MenuHandover.h"
#include "game/interactions/InteractionSteps.h"
#include "game/multiplayer/SceneLabel.h"
#include "game/multiplayer/MultiplayerControls.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/multiplayer/NetSession.h"
#include "game/multiplayer/NetworkView.h"
#include "platform/analytics/Analytics.h"
#include "platform/net/NetClient.h"

#include <glm/gtc/quaternion.hpp>

namespace game {
namespace {

constexpr const char* kPlayerJoinedLabel = "NewPlayerJoined";
constexpr float kPlayerJoinedSeconds = 3.0f;

}  // namespace

// OnPlayerEntered schedules HidePlayerJoinedText by its string name, so the name registered here
// and the one given to Invoke have to change together.
void MultiplayerGameSetup::Describe(engine::TypeBuilder& b) {
    b.Field("AutoConnect", &MultiplayerGameSetup::AutoConnect)
        .Field("MaxNumPlayers", &MultiplayerGameSetup::MaxNumPlayers)
        .Field("SpanwPoints", &MultiplayerGameSetup::SpanwPoints)
        .Field("EmoticonButton", &MultiplayerGameSetup::EmoticonButton)
        .Field("TalkButton", &MultiplayerGameSetup::TalkButton)
        .Field("LoadingImage", &MultiplayerGameSetup::LoadingImage)
        .Operation("JoinRoom", &MultiplayerGameSetup::JoinRoom)
        .Operation("SetupPlayer", &MultiplayerGameSetup::SetupPlayer)
        .Operation("HidePlayerJoinedText", &MultiplayerGameSetup::HidePlayerJoinedText)
        .Operation("DisconnectNetwork", &MultiplayerGameSetup::DisconnectNetwork)
        .Operation("ChangeEmoticon", &MultiplayerGameSetup::ChangeEmoticon)
        .Operation("ChangeTalkText", &MultiplayerGameSetup::ChangeTalkText);
}

std::string MultiplayerGameSetup::VersionFor(const std::string& sceneName) {
    return std::to_string(MenuHandover::MultiplayerVersion) + "." + sceneName;
}

void MultiplayerGameSetup::Start() {
    SetControlsEnabled(false);
}

// While there is no session, or the client is still connected, ConnectInUpdate stays set and the
// check repeats next frame. It is cleared before Connect is called, so a refused name is logged
// once and not tried again every frame.
void MultiplayerGameSetup::Update() {
    NetSession* net = session();
    if (!net || !ConnectInUpdate || !AutoConnect || net->client().IsConnected()) return;
    ConnectInUpdate = false;
    std::string name = MenuHandover::MultiplayerName();
    if (name.empty()) name = "Player";
    if (!net->Connect(VersionFor(scene().name()), name))
        engine::Log::Warningf("Cause: the name '{}' cannot be used on the game server", name);
}

void MultiplayerGameSetup::OnConnected() {
    JoinRoom();
}

// An empty room name from the menu means any random room; otherwise the named room is joined, or
// created if it does not exist. The analytics event covers named rooms only and is recorded when
// the join is requested, before its outcome is known.
void MultiplayerGameSetup::JoinRoom() {
    NetSession* net = session();
    if (!net) return;
    const std::string& roomName = MenuHandover::CustomMultiplayerRoomName();
    if (roomName.empty()) {
        net->client().JoinRandomRoom(MaxNumPlayers);
        return;
    }
    net->client().JoinOrCreateRoom(roomName, MaxNumPlayers);
    if (auto* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("custom_multiplayer", {{"name", scene().name()}});
}

void MultiplayerGameSetup::OnJoinFailed(const std::string& reason) {
    engine::Log::Warningf("Could not join a room: {}", reason);
}

// Records the players already listed in the room, since OnPlayerEntered reports single arrivals.
// The current master is stored first, so masters_ begins with the one found on joining and
// OnMasterChanged appends the later ones.
void MultiplayerGameSetup::OnJoinedRoom() {
    if (NetSession* net = session()) {
        for (const platform::net::NetPlayer& member : net->client().Players()) Meet(member);
        if (const auto* master = net->client().FindPlayer(net->client().MasterClientId()))
            masters_.push_back(master->name);
    }
    SetupPlayer();
    SetControlsEnabled(true);
    if (EmoticonButton) EmoticonButton->SetActive(true);
    if (TalkButton) TalkButton->SetActive(true);
    if (LoadingImage) LoadingImage->SetActive(false);
}

// The base position is this object's own, and a randomly picked spawn point replaces it if its
// handle is set. The random offset keeps pets from stacking up: a point at x 10, z 5 gives x from
// 7 to 13 and z from 1 to 9, with the height unchanged.
void MultiplayerGameSetup::SetupPlayer() {
    NetSession* net = session();
    if (!net) return;
    engine::Random& random = context().random;
    glm::vec3 position = gameObject().transform().position();
    if (!SpanwPoints.empty()) {
        // The index relies on the integer Range leaving out its upper bound; with three points it
        // must yield 0, 1 or 2.
        const auto& point = SpanwPoints[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(SpanwPoints.size())))];
        if (point) position = point->position();
    }
    position.x += random.Range(-3.0f, 3.0f);
    position.z += random.Range(-4.0f, 4.0f);
    // The heading is drawn in degrees but angleAxis takes radians, hence the conversion. The turn
    // is about the vertical axis, so the pet stays upright.
    const float yaw = glm::radians(random.Range(-45.0f, 45.0f));
    net->client().Instantiate(PetTemplate, position, glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

void MultiplayerGameSetup::OnInstantiate(const platform::net::NetObject& object) {
    // Every networked object of the room, this client's own pet too, is built here.
    if (object.prefab != PetTemplate) {
        engine::Log::Warningf("A networked object of an unknown template '{}' was ignored",
                              object.prefab);
        return;
    }
    // The view is bound to the network id before IsMine is asked, and is added first when the
    // template carries none. Only the own copy is renamed and kept in player; the others are found
    // again through their view ids.
    engine::GameObject* copy = scene().Instantiate(object.prefab, object.position, object.rotation);
    if (!copy) return;
    NetworkView* view = copy->GetComponent<NetworkView>();
    if (!view) view = &copy->AddComponent<NetworkView>();
    view->Bind(object.viewId);
    if (view->IsMine()) {
        // The own pet answers to the pet's usual name, as in single play, so scripts steer it.
        copy->name = InteractionSteps::kPetRoot;
        player = engine::Handle<engine::GameObject>(copy);
    }
}

// Handles the removal of a networked object, unlike the component's own OnDestroy without
// arguments. An id that no view carries changes nothing.
void MultiplayerGameSetup::OnDestroy(std::int32_t viewId) {
    for (NetworkView* view : scene().FindObjectsOfType<NetworkView>())
        if (view->viewId() == viewId) scene().Destroy(view->gameObject());
}

// Creates the record on first meeting and afterwards refreshes only name and score, leaving pet
// and lastHeard alone. A score that is missing or not a 32-bit integer keeps the previous value.
void MultiplayerGameSetup::Meet(const platform::net::NetPlayer& member) {
    MetPlayer& met = met_[member.id];
    met.name = member.name;
    if (auto it = member.properties.find(MultiplayerGame::ScoreKey); it != member.properties.end())
        if (const auto* score = std::get_if<std::int32_t>(&it->second)) met.score = *score;
}

void MultiplayerGameSetup::OnPlayerNameChanged(const platform::net::NetPlayer& member) {
    Meet(member);
}

void MultiplayerGameSetup::OnPlayerPropertiesChanged(const platform::net::NetPlayer& member,
                                                     const platform::net::NetProperties&) {
    Meet(member);
}

// Listens in on the pets' LoadPet calls to note which model each sender shows. The record is
// created if the call arrives before Meet has run for that sender, and Meet then fills in the
// name.
void MultiplayerGameSetup::OnRpc(const platform::net::RpcCall& call) {
    if (call.method != "LoadPet" || call.args.empty()) return;
    if (const auto* pet = std::get_if<std::string>(&call.args.front()))
        met_[call.senderId].pet = *pet;
}

void MultiplayerGameSetup::OnPlayerEntered(const platform::net::NetPlayer& member) {
    Meet(member);
    if (SceneLabel::Set(scene(), kPlayerJoinedLabel, "New Player Joined!"))
        Invoke("HidePlayerJoinedText", kPlayerJoinedSeconds);
}

// The record is kept after the player leaves. If the last pose came at server time 100 and the
// departure is told at 104.5, the silence is 4.5 seconds; with no pose ever received it stays at
// -1.
void MultiplayerGameSetup::OnPlayerLeft(const platform::net::NetPlayer& member) {
    NetSession* net = session();
    MetPlayer& met = met_[member.id];
    if (net && met.lastHeard > 0) met.silenceBeforeLeaving = net->client().ServerTime() - met.lastHeard;
}

void MultiplayerGameSetup::OnMasterChanged(const platform::net::NetPlayer& master) {
    masters_.push_back(master.name);
}

// Uses find rather than the index operator, so a pose from an owner not yet recorded does not
// create a nameless entry.
void MultiplayerGameSetup::OnViewState(std::int32_t, std::int32_t ownerId, double serverTime,
                                       std::span<const std::uint8_t>) {
    // Pets send their pose many times a second, so the last one tells when a player went quiet.
    if (auto met = met_.find(ownerId); met != met_.end()) met->second.lastHeard = serverTime;
}

void MultiplayerGameSetup::HidePlayerJoinedText() {
    SceneLabel::Set(scene(), kPlayerJoinedLabel, "");
}

void MultiplayerGameSetup::DisconnectNetwork() {
    if (NetSession* net = session()) net->Disconnect();
}

void MultiplayerGameSetup::ChangeEmoticon(std::string emoticon) {
    if (MultiplayerGame* pet = MultiplayerGame::LocalIn(scene())) pet->ChangeEmoticon(std::move(emoticon));
}

void MultiplayerGameSetup::ChangeTalkText(std::string text) {
    if (MultiplayerGame* pet = MultiplayerGame::LocalIn(scene())) pet->ChangeTalkText(std::move(text));
}

// Start calls this with false and OnJoinedRoom with true, so the controls stay hidden until the
// client is in a room.
void MultiplayerGameSetup::SetControlsEnabled(bool enabled) {
    MultiplayerControls::SetVisible(scene(), enabled);
}

}  // namespace game
