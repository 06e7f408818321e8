/*
 * Connects the people to the engine in two separate steps: one makes their component types known
 * to the registry, the other adds a section to the run summary. That section is worked out when
 * the summary calls it, from the scene active at that moment.
 */
#include "game/people/PeopleComponents.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/people/BoyBehavior.h"
#include "game/people/BoyClassroomBehavior.h"
#include "game/people/DadBehavior.h"
#include "game/people/DogWalkBehavior.h"
#include "game/people/Emoticon.h"
#include "game/people/EmotionHandler.h"
#include "game/people/EmotionTrigger.h"
#include "game/people/GardenerBehavior.h"
#include "game/people/GirlBehavior.h"
#include "game/people/GolfBall.h"
#include "game/people/MomBehavior.h"
#include "game/people/MoveToPointBehavior.h"
#include "game/people/NavMeshAgentTest.h"
#include "game/people/PuppyFriend.h"
#include "game/people/RemoveItemBehavior.h"
#include "game/people/SkateGirlBehavior.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

// How many people of the scene have played their emotion.
void WriteEmotions(engine::Runtime& runtime, nlohmann::json& summary) {
    engine::Scene* scene = runtime.activeScene();
    // Without an active scene the summary is left untouched.
    if (!scene) return;
    const auto handlers = scene->FindObjectsOfType<EmotionHandler>(true);
    // No key is written for a scene without handlers, so an "emotions" value of 0 means that there
    // were people but none played an emotion.
    if (handlers.empty()) return;
    // Counts people and not provocations: with three handlers of which two have played, the value
    // is 2, however often each was provoked.
    summary["emotions"] = std::ranges::count_if(
        handlers, [](const EmotionHandler* handler) { return handler->EmotionPlayed(); });
}

}  // namespace

// PeopleBehavior is not registered, because its pure virtual HandleInteraction means it cannot be
// created; a new concrete behaviour needs its own line here.
void RegisterPeopleComponents(engine::ComponentRegistry& registry) {
    registry.Register<BoyBehavior>();
    registry.Register<BoyClassroomBehavior>();
    registry.Register<DadBehavior>();
    registry.Register<GolfBall>();
    registry.Register<DogWalkBehavior>();
    registry.Register<GardenerBehavior>();
    registry.Register<GirlBehavior>();
    registry.Register<MomBehavior>();
    registry.Register<MoveToPointBehavior>();
    registry.Register<RemoveItemBehavior>();
    registry.Register<SkateGirlBehavior>();
    registry.Register<PuppyFriend>();
    registry.Register<NavMeshAgentTest>();
    // Emotions.
    registry.Register<EmotionTrigger>();
    registry.Register<EmotionHandler>();
    registry.Register<Emoticon>();
}

void InstallPeople(engine::Runtime& runtime) {
    // The summary service is created if it does not exist yet, so this does not depend on another
    // installer having run before.
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WriteEmotions);
}

}  // namespace game
