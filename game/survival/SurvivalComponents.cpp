/*
 * Makes the survival components known to the registry and adds a "survival" section to the run
 * summary. The section reads the round controller of the loaded scene, so the controller must
 * still exist when the summary is written.
 */
#include "game/survival/SurvivalComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/core/TimePlayedModifier.h"
#include "game/survival/DeadCollider.h"
#include "game/survival/HideForSurvivalMode.h"
#include "game/survival/SurvivalModeGame.h"
#include "game/survival/SurvivalModeSearcher.h"
#include "game/survival/SurvivalModeTimer.h"

namespace game {
namespace {

const char* OutcomeName(SurvivalModeGame::Outcome outcome) {
    switch (outcome) {
        case SurvivalModeGame::Outcome::Waiting: return "waiting";
        case SurvivalModeGame::Outcome::Running: return "running";
        case SurvivalModeGame::Outcome::Caught: return "caught";
        case SurvivalModeGame::Outcome::Survived: return "survived";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new outcome is not handled.
    return "waiting";
}

// A survival round reports how it ended and what it paid, as its panel shows it.
void WriteSurvivalRound(engine::Runtime&, nlohmann::json& summary) {
    const SurvivalModeGame* round = SurvivalModeGame::Instance();
    // Without a round the summary gets no "survival" key at all.
    if (!round) return;
    const int bonus = TimePlayedModifier::ScoreBonusModifier();
    // The counters hold amounts before the bonus, so it is applied here as on the panel: 1250
    // coins with a bonus of 2 are reported as 2500.
    summary["survival"] = {{"result", OutcomeName(round->outcome())},
                           {"timeLeft", round->Timer ? round->Timer->TimeLeft() : ""},
                           {"coins", round->NumCoins * bonus},
                           {"diamonds", round->NumDiamonds * bonus}};
}

}  // namespace

void RegisterSurvivalComponents(engine::ComponentRegistry& registry) {
    registry.Register<SurvivalModeGame>();
    registry.Register<SurvivalModeSearcher>();
    registry.Register<SurvivalModeTimer>();
    registry.Register<HideForSurvivalMode>();
    registry.Register<DeadCollider>();
}

void InstallSurvival(engine::Runtime& runtime) {
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WriteSurvivalRound);
}

}  // namespace game
