/*
 * Builds the game's script steps and registers them by keyword. The factories for "interact" and
 * "collect" turn one JSON line into a sequence: the steering step brings the pet to the object,
 * and a second step checks or taps. Offers supplies the condition for taps on the action button,
 * read from the pet's HandleObjectAction. A factory that cannot read its line returns null, with
 * the problem string as the way to report why.
 */
#include "game/core/GameScriptSteps.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/StepSequence.h"
#include "engine/scripting/TapStep.h"
#include "game/core/Collectable.h"
#include "game/core/WorldTapStep.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/SteerScriptStep.h"
#include "game/minigames/jump/FlapScriptStep.h"
#include "game/pet/HandleObjectAction.h"
#include "game/playtime/SwipeScriptStep.h"

#include <fmt/format.h>

namespace game {
namespace {

// The place's action button, shown while the pet can use an object.
constexpr const char* kActionButton = "ActionButton";
// Frame seconds the action button may take to offer the object once the pet is in reach.
constexpr float kButtonPatience = 1;

// The condition that the pet's action handler offers the named object.
engine::TapStep::Check Offers(const std::string& expected) {
    // Captures the name by value because the check runs long after the factory's strings are gone.
    // An empty result means the condition holds; otherwise the text says why it doesn't.
    return [expected](engine::Runtime& runtime) -> std::optional<std::string> {
        engine::Scene* scene = runtime.activeScene();
        engine::GameObject* pet = scene ? scene->Find(InteractionSteps::kPetRoot) : nullptr;
        const auto* handler = pet ? pet->GetComponent<HandleObjectAction>() : nullptr;
        if (!handler) return "the pet has no action handler";
        const engine::GameObject* offered = handler->CurrentActionObject.Get();
        // A handle can still lead to an object already marked for destruction, so that counts as
        // no offer too.
        if (!offered || offered->IsBeingDestroyed())
            return fmt::format("the action button offers nothing, not '{}'", expected);
        if (offered->name != expected)
            return fmt::format("the action button offers '{}', not '{}'", offered->name, expected);
        return std::nullopt;
    };
}

// Fails at once unless the first active object with the name is a pick-up.
class PickUpCheck : public engine::ScriptStep {
public:
    explicit PickUpCheck(std::string name) : name_(std::move(name)) {}
    // Settles in its first tick, without waiting for the object to appear: a missing object and
    // one without Collectable each fail with their own message.
    engine::StepStatus Tick(engine::Runtime& runtime, float) override {
        engine::Scene* scene = runtime.activeScene();
        engine::GameObject* object = scene ? scene->Find(name_) : nullptr;
        if (!object) return Fail(fmt::format("no active object named '{}' to collect", name_));
        if (!object->GetComponent<Collectable>())
            return Fail(fmt::format("'{}' is not a coin or diamond", name_));
        return engine::StepStatus::Done;
    }

private:
    std::string name_;
};

std::unique_ptr<engine::ScriptStep> MakeInteract(const nlohmann::json& line, std::string& problem) {
    auto walk = SteerScriptStep::FromLine(line, "interact", SteerScriptStep::Goal::Reach, problem);
    if (!walk) return nullptr;
    // Read only once FromLine has accepted the line, since indexing a const JSON object with a
    // missing key is undefined.
    const std::string name = line["interact"].get<std::string>();
    auto steps = std::make_unique<engine::StepSequence>();
    // The tap must follow the walk, as the button offers the object only with the pet in reach;
    // kButtonPatience covers the frames until the offer appears.
    steps->Then(std::move(walk))
        .Then(std::make_unique<engine::TapStep>(kActionButton, kButtonPatience, Offers(name)));
    return steps;
}

std::unique_ptr<engine::ScriptStep> MakeCollect(const nlohmann::json& line, std::string& problem) {
    auto walk = SteerScriptStep::FromLine(line, "collect", SteerScriptStep::Goal::PickUp, problem);
    if (!walk) return nullptr;
    auto steps = std::make_unique<engine::StepSequence>();
    // The check comes before the walk because the pick-up may be gone afterwards, and a wrong name
    // then fails before the pet moves.
    steps->Then(std::make_unique<PickUpCheck>(line["collect"].get<std::string>()))
        .Then(std::move(walk));
    return steps;
}

}  // namespace

void RegisterGameScriptSteps(engine::InputScript& script) {
    script.RegisterStep("interact", MakeInteract);
    script.RegisterStep("collect", MakeCollect);
    // Passes Offers itself, not a finished check, so that TapStep can build the condition from the
    // name the line expects.
    script.RegisterStep("tap", [](const nlohmann::json& line, std::string& problem) {
        return engine::TapStep::FromLine(line, problem, Offers);
    });
    script.RegisterStep("tap_object", WorldTapStep::FromLine);
    SteerScriptStep::Register(script);
    FlapScriptStep::Register(script);
    SwipeScriptStep::Register(script);
}

}  // namespace game
