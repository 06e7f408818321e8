/*
 * Wires the multiplayer part into the engine. RegisterMultiplayerComponents makes the component
 * types known to the registry, while InstallMultiplayer creates the NetSession service, has it
 * serviced between frames and hooks WriteRoom into the run summary. WriteRoom gathers its facts
 * from the active scene: the setup component's record of met players, the timer, the knocked items
 * and the local pet.
 */
#include "game/multiplayer/MultiplayerComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/multiplayer/CoinsManagerMultiplayer.h"
#include "game/multiplayer/LevelLoadCollider.h"
#include "game/multiplayer/LostConnectionNotice.h"
#include "game/multiplayer/MultiplayerCoin.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/multiplayer/MultiplayerGameSetup.h"
#include "game/multiplayer/MultiplayerTimer.h"
#include "game/multiplayer/NetSession.h"
#include "game/multiplayer/NetworkInteraction.h"
#include "game/multiplayer/NetworkJoystick.h"
#include "game/multiplayer/NetworkItemCollission.h"
#include "game/multiplayer/NetworkView.h"
#include "game/multiplayer/OverheadLabel.h"

namespace game {
namespace {

// Everyone this client met in the room, with their pets and scores, for multiplayer runs.
void WriteRoom(engine::Runtime& runtime, nlohmann::json& summary) {
    const engine::Scene* scene = runtime.activeScene();
    const auto* setup = scene ? scene->FindObjectOfType<MultiplayerGameSetup>(true) : nullptr;
    // Without a MultiplayerGameSetup in the scene the summary gets none of the keys below.
    if (!setup) return;
    nlohmann::json players = nlohmann::json::array();
    nlohmann::json pets = nlohmann::json::object();
    nlohmann::json scores = nlohmann::json::object();
    nlohmann::json silences = nlohmann::json::object();
    // The objects are keyed by name while the met players are keyed by id: two players of the same
    // name are both listed in the array but share one entry in the objects, where the later one
    // stays.
    for (const auto& [id, met] : setup->metPlayers()) {
        players.push_back(met.name);
        pets[met.name] = met.pet;
        scores[met.name] = met.score;
        // A negative silence leaves the player out of this object; 0 seconds is still written.
        if (met.silenceBeforeLeaving >= 0)
            silences[met.name] = {{"seconds", met.silenceBeforeLeaving}, {"lastHeard", met.lastHeard}};
    }
    summary["players"] = players;
    summary["pets"] = pets;
    summary["scores"] = scores;
    summary["masters"] = setup->masters();
    summary["silenceBeforeLeaving"] = silences;
    const auto* timer = scene->FindObjectOfType<MultiplayerTimer>(true);
    // Written even without a timer, as an empty list, so a reader finds the key whenever the room
    // was recorded.
    summary["roundStarts"] = timer ? timer->roundStarts() : std::vector<double>{};
    nlohmann::json knocked = nlohmann::json::array();
    nlohmann::json knockedByThisPet = nlohmann::json::array();
    for (const NetworkItemCollission* item : scene->FindObjectsOfType<NetworkItemCollission>()) {
        // The two tests are independent, so an item can stand in both lists, in one or in neither.
        if (item->Collided) knocked.push_back(item->gameObject().name);
        if (item->KnockedByLocalPet()) knockedByThisPet.push_back(item->gameObject().name);
    }
    summary["knocked"] = knocked;
    summary["knockedByThisPet"] = knockedByThisPet;
    // LocalIn finds the pet only once its Start has finished; until then the summary shows 0
    // rounds and an empty result.
    const MultiplayerGame* local = MultiplayerGame::LocalIn(*scene);
    summary["roundsEnded"] = local ? local->roundsEnded() : 0;
    summary["results"] = local ? local->lastResults() : std::string();
}

}  // namespace

void RegisterMultiplayerComponents(engine::ComponentRegistry& registry) {
    registry.Register<MultiplayerGameSetup>();
    registry.Register<NetworkView>();
    registry.Register<MultiplayerGame>();
    registry.Register<MultiplayerTimer>();
    registry.Register<NetworkItemCollission>();
    registry.Register<MultiplayerCoin>();
    registry.Register<CoinsManagerMultiplayer>();
    registry.Register<LevelLoadCollider>();
    registry.Register<ToggleForNonMultiplayer>();
    registry.Register<NetworkJumpInteraction>();
    registry.Register<NetworkItemInteract>();
    registry.Register<NetworkJoystick>();
    registry.Register<LostConnectionNotice>();
    registry.Register<OverheadLabel>();
}

void InstallMultiplayer(engine::Runtime& runtime) {
    auto session = std::make_shared<NetSession>(runtime.scenes());
    runtime.services().Set(session);
    // The listener holds the session weakly, so it does not keep it alive and does nothing once
    // the session is gone.
    runtime.AddBetweenFramesListener([weak = std::weak_ptr<NetSession>(session)] {
        if (auto net = weak.lock()) net->Service();
    });
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WriteRoom);
}

}  // namespace game
