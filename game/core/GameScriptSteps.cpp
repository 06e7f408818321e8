#include "game/core/GameScriptSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "game/core/AchievementHandler.h"
#include "game/core/Collectable.h"
#include "game/interactions/Interaction.h"
#include "game/interactions/ItemInteract.h"
#include "game/interactions/SteerScriptStep.h"

#include <functional>

namespace game {
namespace {

using ObjectAction = std::function<void(engine::Scene&, engine::GameObject&)>;

// A step that acts once on the first active object with the name in the line's key.
class ObjectStep : public engine::ScriptStep {
public:
    ObjectStep(std::string name, ObjectAction action)
        : name_(std::move(name)), action_(std::move(action)) {}
    bool Tick(engine::Runtime& runtime, float) override {
        engine::Scene* scene = runtime.activeScene();
        engine::GameObject* target = scene ? scene->Find(name_) : nullptr;
        if (target)
            action_(*scene, *target);
        else
            engine::Log::Errorf("Script: no active object named '{}'", name_);
        return true;
    }

private:
    std::string name_;
    ObjectAction action_;
};

engine::ScriptStepFactory MakeObjectStep(std::string key, ObjectAction action) {
    return [key, action](const nlohmann::json& line,
                         std::string& problem) -> std::unique_ptr<engine::ScriptStep> {
        const nlohmann::json& name = line[key];
        if (!name.is_string() || name.get<std::string>().empty()) {
            problem = fmt::format("\"{}\" needs a non-empty object name", key);
            return nullptr;
        }
        return std::make_unique<ObjectStep>(name.get<std::string>(), action);
    };
}

void Interact(engine::Scene&, engine::GameObject& target) {
    auto* item = target.GetComponent<ItemInteract>();
    Interaction* interaction = Interaction::FirstOn(target);
    if (item) item->HandleInteractionScore();
    if (interaction) interaction->HandleInteraction();
    if (item || interaction) return;
    if (auto* achievement = target.GetComponent<AchievementHandler>())
        achievement->HandleAchivement();
    else
        engine::Log::Errorf("Script: '{}' has nothing to interact with", target.name);
}

void CollectByPet(engine::Scene& scene, engine::GameObject& target) {
    auto* collectable = target.GetComponent<Collectable>();
    engine::GameObject* pet = scene.FindWithTag("Player");
    if (!collectable || !pet) {
        engine::Log::Errorf("Script: '{}' cannot be collected by a pet here", target.name);
        return;
    }
    collectable->Collect(*pet);
}

}  // namespace

void RegisterGameScriptSteps(engine::InputScript& script) {
    script.RegisterStep("interact", MakeObjectStep("interact", Interact));
    script.RegisterStep("collect", MakeObjectStep("collect", CollectByPet));
    SteerScriptStep::Register(script);
}

}  // namespace game
