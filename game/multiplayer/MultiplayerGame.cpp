/*
 * Runs a pet of a room and, for the pet this client owns, the match around it. Start splits the
 * two cases: a remote pet loses its steering, while the local one chooses pet, accessory and name
 * and publishes them as remote calls, which OnNetworkRpc applies to the copies. Points live in a
 * property of the network player, and GetScores builds the table from them. EndGame closes a round
 * and shows the results; Update counts down to the next one and also leaves the room when the idle
 * time runs out.
 */
#include "game/multiplayer/MultiplayerGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/runtime/SceneManager.h"
#include "game/core/AsciiText.h"
#include "game/core/Game.h"
#include "game/core/GameProcessState.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/MenuHandover.h"
#include "game/frontend/WearItems.h"
#include "game/people/Emoticon.h"
#include "game/multiplayer/SceneLabel.h"
#include "game/multiplayer/CoinsManagerMultiplayer.h"
#include "game/multiplayer/NetworkJoystick.h"
#include "game/multiplayer/NetSession.h"
#include "game/pet/RigidbodyFPSController.h"
#include "platform/analytics/Analytics.h"
#include "platform/net/NetClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace game {
namespace {

using platform::net::NetValue;
using platform::net::RpcTarget;

constexpr const char* kIdleScene = "Loading";

// The player's points, 0 when the property is absent or of another kind.
std::int32_t ScoreOf(const platform::net::NetPlayer& player) {
    auto it = player.properties.find(MultiplayerGame::ScoreKey);
    if (it == player.properties.end()) return 0;
    const auto* score = std::get_if<std::int32_t>(&it->second);
    return score ? *score : 0;
}

// The text label of a descendant of an object, or nullptr.
engine::Text* LabelUnder(engine::GameObject& root, const std::string& name) {
    engine::Transform* child = engine::GameExtensions::FindChildByName(root.transform(), name);
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

// The text argument at an index, or nothing when the call carries something else there.
std::optional<std::string> TextArgument(const platform::net::RpcCall& call, std::size_t index) {
    if (index >= call.args.size()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&call.args[index])) return *text;
    return std::nullopt;
}

// An opaque colour from hue, saturation and value, each 0 to 1.
engine::Color ColorFromHsv(float hue, float saturation, float value) {
    // A hue of exactly 1 wraps round to 0, which is the same red.
    const float sector = std::fmod(hue, 1.0f) * 6.0f;
    // One formula serves all three channels, shifted by n around the six hue sectors. With hue 0,
    // saturation 1 and value 1, red has k = 5 and stays at 1, while green with k = 3 and blue with
    // k = 1 drop to 0, which gives pure red.
    const auto channel = [&](float n) {
        const float k = std::fmod(n + sector, 6.0f);
        return value - value * saturation * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return engine::Color{channel(5), channel(3), channel(1), 1};
}

}  // namespace

void MultiplayerGame::Describe(engine::TypeBuilder& b) {
    b.Field("DefaultPetName", &MultiplayerGame::DefaultPetName)
        .Field("InactiveDisconnectTime", &MultiplayerGame::InactiveDisconnectTime)
        .Field("ThudSounds", &MultiplayerGame::ThudSounds)
        .Field("CoinCollectAudioClip", &MultiplayerGame::CoinCollectAudioClip)
        .Field("NameTag", &MultiplayerGame::NameTag)
        .Field("Pets", &MultiplayerGame::Pets)
        .Operation("PlayThudSound", &MultiplayerGame::PlayThudSound)
        .Operation("PlayCoinCollectSound", &MultiplayerGame::PlayCoinCollectSound)
        .Operation("ChangeEmoticon", &MultiplayerGame::ChangeEmoticon)
        .Operation("ChangeTalkText", &MultiplayerGame::ChangeTalkText)
        .Operation("ResetIdleTimer", &MultiplayerGame::ResetIdleTimer)
        .Operation("LoadLevel", &MultiplayerGame::LoadLevel)
        .Operation("UpdateScoreText", &MultiplayerGame::UpdateScoreText);
}

// Reads the process-wide handle that Start sets for the local pet and OnDestroy clears, whereas
// LocalIn searches a given scene.
MultiplayerGame* MultiplayerGame::Instance() {
    return GameProcessState::Get().multiplayerGame.Get();
}

MultiplayerGame* MultiplayerGame::LocalIn(const engine::Scene& scene) {
    // Being local is not enough: before its Start has finished, a pet has not yet published its
    // name and model.
    for (MultiplayerGame* pet : scene.FindObjectsOfType<MultiplayerGame>())
        if (pet->IsLocal() && pet->started_) return pet;
    return nullptr;
}

std::string& MultiplayerGame::PlayerName() {
    return GameProcessState::Get().multiplayerPlayerName;
}

NetSession* MultiplayerGame::session() const {
    return context().services.Find<NetSession>();
}

NetworkView* MultiplayerGame::view() const {
    return gameObject().GetComponent<NetworkView>();
}

// Ownership is asked of the view on each call, and a pet without a NetworkView counts as remote.
bool MultiplayerGame::IsLocal() const {
    NetworkView* netView = view();
    return netView && netView->IsMine();
}

void MultiplayerGame::Start() {
    if (!IsLocal()) {
        // A remote pet moves only as its owner reports; the local controls must not steer it.
        if (auto* controller = gameObject().GetComponent<RigidbodyFPSController>())
            controller->SetEnabled(false);
        if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->IsKinematic = true;
        return;
    }
    ResetIdleTimer();
    // MultiplayerCoin looks for the wallet on the local pet's own object, so without this
    // component its coins would pay nothing.
    if (!gameObject().GetComponent<CoinsManagerMultiplayer>())
        gameObject().AddComponent<CoinsManagerMultiplayer>();
    GameProcessState::Get().multiplayerGame = engine::Handle<MultiplayerGame>(this);
    std::string pet = Game::PetName().value_or(SettingsStore::Get(SettingsKeys::PetName));
    // The default steps in for an empty name from either source: an empty name set in Game is not
    // replaced by the stored one but goes straight to DefaultPetName.
    if (pet.empty()) pet = DefaultPetName;
    std::string accessory = Game::CurrentAccessory();
    if (accessory.empty()) accessory = SettingsStore::Get(SettingsKeys::CurrentAccessory);
    context().time.SetTimeScale(1);

    std::string name = SettingsStore::GetString(SettingsKeys::MultiplayerName.name, MenuHandover::MultiplayerName());
    // A nameless player is called after the pet with a number, such as "Cat-482".
    if (name.empty()) name = fmt::format("{}-{}", pet, context().random.Range(111, 999));
    // Must be the same string that the network client gets below, because GetScores finds the
    // player's own line by comparing the two.
    PlayerName() = name;
    NetworkView* netView = view();
    if (NetSession* net = session())
        net->client().SetLocalPlayerName(name);
    // The local pet is not dressed directly here: its model and accessory come back through
    // OnNetworkRpc, by the same path as on the other clients.
    netView->Rpc("LoadPet", RpcTarget::AllViaServer, {NetValue(pet)}, true);
    netView->Rpc("LoadAccessories", RpcTarget::AllViaServer, {NetValue(pet), NetValue(accessory)},
                 true);
    // Goes to the others only, so this call does not write the name tag of the player's own pet.
    netView->Rpc("SetName", RpcTarget::Others, {NetValue(name)}, true);
    if (auto* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("level", {{"name", scene().name()}});
    // The table is refreshed by time and not when points change, so a new score can take about a
    // second to show.
    InvokeRepeating("UpdateScoreText", 1, 1);
    ShowResults(false);
    // Set last, because Update does nothing and LocalIn skips this pet until then. A remote pet
    // returns above and so never runs the countdowns.
    started_ = true;
}

void MultiplayerGame::Update() {
    // Disconnecting keeps the exit at the end of this method from running again in later frames.
    if (!started_ || Disconnecting) return;
    if (!gameRunning) {
        resultsLeft_ -= context().time.deltaTime();
        // The cast drops the fraction and the label is rewritten only when the whole second
        // changes: 4.9 and 4.1 both show 4. The lower bound of 0 keeps a late frame from showing a
        // negative number.
        const int secondsLeft = static_cast<int>(std::max(resultsLeft_, 0.0f));
        if (secondsLeft != shownRestartSeconds_) {
            shownRestartSeconds_ = secondsLeft;
            if (engine::GameObject* panel = scene().Find("ScorePanel"))
                if (engine::Text* restart = LabelUnder(*panel, "RestartText"))
                    restart->SetText(fmt::format("Restarting in {} sec...", secondsLeft));
        }
        // The next round begins on this client's own countdown and clears only its own points.
        // Once gameRunning is true again, EndGame can close the new round.
        if (resultsLeft_ <= 0) {
            ShowResults(false);
            SetOwnScore(0);
            if (auto* input = gameObject().GetComponent<NetworkJoystick>()) input->ShowUI();
            gameRunning = true;
        }
    }
    // The idle time also runs while the results are shown; only ResetIdleTimer fills it up again.
    DisconnectTimeLeft -= context().time.deltaTime();
    if (DisconnectTimeLeft >= 0) return;
    Disconnecting = true;
    engine::Log::Info("Idle for too long: leaving the room");
    if (NetSession* net = session()) net->Disconnect();
    context().scenes.LoadScene(kIdleScene);
}

void MultiplayerGame::OnDestroy() {
    // Clears the handle only while it still points here, so a pet destroyed late does not wipe out
    // the entry of a newer local pet.
    if (Instance() == this) GameProcessState::Get().multiplayerGame = {};
}

void MultiplayerGame::OnNetworkRpc(const platform::net::RpcCall& call) {
    // All the calls handled below start with a text, so it is checked once up front, and a call
    // without one is dropped whatever its method.
    const std::optional<std::string> first = TextArgument(call, 0);
    if (!first) {
        engine::Log::Warningf("The remote call '{}' came without its text argument", call.method);
        return;
    }
    if (call.method == "LoadPet") {
        LoadPet(*first);
    } else if (call.method == "LoadAccessories") {
        // A missing second argument becomes an empty accessory, and LoadAccessories lets
        // WearItems::IsNoAccessory judge it.
        LoadAccessories(*first, TextArgument(call, 1).value_or(""));
    } else if (call.method == "SetName") {
        SetName(*first);
    } else if (call.method == "PublishChangeEmoticon") {
        // Kept in the field even when the pet has no Emoticon board to show it.
        emoticon_ = *first;
        if (auto* board = gameObject().GetComponentInChildren<Emoticon>(true))
            board->ChangeEmotion(emoticon_);
    } else if (call.method == "PublishChangeText") {
        talkText_ = *first;
        if (auto* board = gameObject().GetComponentInChildren<Emoticon>(true))
            board->ChangeTalkText(talkText_);
    } else {
        engine::Log::Warningf("Unknown remote call '{}' for a pet", call.method);
    }
}

void MultiplayerGame::LoadPet(std::string name) {
    if (name.empty()) name = DefaultPetName;
    // Cleared first, so that a name matching no model leaves it empty and leads to the warning;
    // all the models are then switched off.
    petName_.clear();
    // Only the models switch: the name tag and the board over the pet stay as they are.
    for (const engine::Handle<engine::GameObject>& model : Pets) {
        if (!model) continue;
        // Case does not matter in the match, but petName_ takes the model's spelling: a request
        // for "cat" with a model "Cat" stores "Cat".
        const bool chosen = AsciiText::Lower(model->name) == AsciiText::Lower(name);
        model->SetActive(chosen);
        if (chosen) petName_ = model->name;
    }
    if (petName_.empty()) engine::Log::Warningf("No pet model named '{}'", name);
    // Each pet's owner sends LoadPet on starting, which makes its arrival a fitting moment to
    // renew the player count.
    UpdateNumPlayers();
}

void MultiplayerGame::LoadAccessories(const std::string& pet, const std::string& accessory) {
    if (WearItems::IsNoAccessory(accessory)) return;
    engine::Transform* model = engine::GameExtensions::FindChildByName(gameObject().transform(), pet);
    WearItems* wearItems = model ? WearItems::SetWearItems(*model) : nullptr;
    if (!wearItems) {
        engine::Log::Warningf("The pet '{}' has nothing to wear '{}' on", pet, accessory);
        return;
    }
    engine::GameObject* item = WearItems::LoadAccessory(scene(), accessory);
    // Returning before the swap leaves the present accessory on the pet when the new one cannot be
    // loaded.
    if (!item) return;
    // A pet wears one accessory: a repeated call replaces it instead of piling them up.
    if (engine::GameObject* old = worn_.Get()) scene().Destroy(*old);
    worn_ = engine::Handle<engine::GameObject>(item);
    accessory_ = accessory;
    wearItems->StartMenuWearItem(worn_);
}

void MultiplayerGame::SetName(const std::string& name) {
    nameTag_ = name;
    engine::Text* tag = NameTag.Get();
    if (!tag) return;
    tag->SetText(name);
    // The colour is drawn on each client and not sent, so one player's tag can differ from screen
    // to screen.
    engine::Random& random = context().random;
    // Any hue, but light: the tag sits on a dark backing, where deep colours would not read.
    tag->color = ColorFromHsv(random.Range(0.0f, 1.0f), random.Range(0.0f, 0.6f),
                              random.Range(0.85f, 1.0f));
}

void MultiplayerGame::UpdateNumPlayers() {
    NetSession* net = session();
    if (!net) return;
    const std::size_t players = net->client().Players().size();
    // A player alone in the room gets an empty label; the text starts at "2 Players in room."
    SceneLabel::Set(scene(), "NumPlayersLabel",
                    players < 2 ? std::string() : fmt::format("{} Players in room.", players));
}

// Changes nothing directly: the call goes to all clients and OnNetworkRpc applies it, here as
// well. The check for the local pet keeps this client from speaking for another player's pet.
void MultiplayerGame::ChangeEmoticon(std::string emoticon) {
    if (NetworkView* netView = view(); netView && IsLocal())
        netView->Rpc("PublishChangeEmoticon", RpcTarget::All, {NetValue(std::move(emoticon))}, true);
}

void MultiplayerGame::ChangeTalkText(std::string text) {
    if (NetworkView* netView = view(); netView && IsLocal())
        netView->Rpc("PublishChangeText", RpcTarget::All, {NetValue(std::move(text))}, true);
}

void MultiplayerGame::ResetIdleTimer() {
    DisconnectTimeLeft = InactiveDisconnectTime;
}

void MultiplayerGame::ShowScore(const std::string& itemName, int itemScore) {
    if (!IsLocal()) return;
    NetSession* net = session();
    if (!net || !net->client().LocalPlayer()) return;
    // The total is read back from the player property instead of a counter of its own: 30 stored
    // points and an item worth 10 write 40. The item's name serves only the log.
    SetOwnScore(ScoreOf(*net->client().LocalPlayer()) + itemScore);
    engine::Log::Infof("+{} {}", itemScore, itemName);
}

void MultiplayerGame::SetOwnScore(std::int32_t score) {
    // Outside a room the points are dropped without notice.
    if (NetSession* net = session(); net && net->client().InRoom())
        net->client().SetLocalPlayerProperty(ScoreKey, NetValue(score));
}

std::string MultiplayerGame::GetScores(bool) const {
    NetSession* net = session();
    if (!IsLocal() || !net) return {};
    struct Entry {
        std::string name;
        std::int32_t score;
    };
    std::vector<Entry> entries;
    std::set<std::string> seen;
    // A name is listed once: of several players who share it, the first in the client's list stays
    // with its points and the others are left out.
    for (const platform::net::NetPlayer& player : net->client().Players())
        if (seen.insert(player.name).second) entries.push_back({player.name, ScoreOf(player)});
    // The stable sort keeps players with equal points in the order of the client's list, so ties
    // do not swap places while that order holds.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    std::string table;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string line =
            fmt::format("{}:  {}\t <i>{}</i>", i + 1, entries[i].name, entries[i].score);
        // The local player's line is wrapped in opaque white to stand out; the others keep the
        // label's own colour.
        table += entries[i].name == PlayerName() ? "<color=#ffffffff>" + line + "</color>\n"
                                                 : line + "\n";
    }
    return table;
}

void MultiplayerGame::UpdateScoreText() {
    if (!MenuHandover::MultiplayerScoreboard()) return;
    SceneLabel::Set(scene(), "ScoreText", GetScores(false));
}

void MultiplayerGame::EndGame(int waitSeconds) {
    // A second call while the results are up is ignored, as it would count the round twice and
    // start the wait over.
    if (!IsLocal() || !gameRunning) return;
    gameRunning = false;
    ++roundsEnded_;
    // Kept as finished text, because the clients set their points back to 0 when their countdowns
    // end. It must be filled before ShowResults, which copies it to the panel.
    lastResults_ = GetScores(true);
    resultsLeft_ = static_cast<float>(waitSeconds);
    // No countdown value equals -1, so the next Update writes the restart label even for a wait of
    // 0 seconds.
    shownRestartSeconds_ = -1;
    ShowResults(true);
    if (auto* input = gameObject().GetComponent<NetworkJoystick>()) input->HideUI();
    engine::Log::Infof("Round over:\n{}", lastResults_);
}

void MultiplayerGame::ShowResults(bool visible) {
    engine::GameObject* panel = scene().Find("ScorePanel");
    if (!panel || panel->transform().children().empty()) return;
    // Only the panel's first child is switched, not the panel itself, so the order of its children
    // in the scene matters.
    engine::GameObject& results = panel->transform().children().front()->gameObject();
    results.SetActive(visible);
    if (!visible) return;
    if (engine::Text* table = LabelUnder(results, "ScoreText")) table->SetText(lastResults_);
}

// Has no check for the local pet, so remote copies can be heard too.
void MultiplayerGame::PlayThudSound() {
    if (ThudSounds.empty()) return;
    PlayOnce(ThudSounds[static_cast<std::size_t>(
        context().random.Range(0, static_cast<int>(ThudSounds.size())))]);
}

void MultiplayerGame::PlayCoinCollectSound() {
    PlayOnce(CoinCollectAudioClip);
}

void MultiplayerGame::PlayOnce(const std::string& clip) {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (source && !clip.empty()) source->PlayOneShot(clip);
}

void MultiplayerGame::LoadLevel(std::string levelName) {
    // A remote copy touching an exit must stop here, or it would cut this client's own connection
    // and change its scene.
    if (!IsLocal()) return;
    if (NetSession* net = session()) net->Disconnect();
    context().scenes.LoadScene(levelName);
}

}  // namespace game
