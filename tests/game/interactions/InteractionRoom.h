#pragma once

#include "engine/camera/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/GameInstall.h"
#include "game/core/Game.h"
#include "game/core/LeaderboardServices.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/interactions/ColliderInteractionTrigger.h"
#include "game/interactions/Interaction.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/ItemCollision.h"
#include "game/interactions/ItemInteract.h"
#include "game/pet/HandleObjectAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace interaction_testing {

/// Counts how often it was started.
class CountingInteraction : public game::Interaction {
public:
    static constexpr std::string_view TypeName = "CountingInteraction";
    /// Starts so far.
    int runs = 0;
    /// Counts a start.
    void HandleInteraction() override { ++runs; }
    /// Declares the shared fields.
    static void Describe(engine::TypeBuilder& b) { Interaction::Describe(b); }
};

/// Destroys an object, then hands over in the same call.
class DestroyTargetInteraction : public game::Interaction {
public:
    static constexpr std::string_view TypeName = "DestroyTargetInteraction";
    /// The object destroyed.
    engine::Handle<engine::GameObject> Target;
    /// Destroys the target and hands over.
    void HandleInteraction() override {
        if (engine::GameObject* target = Target.Get())
            game::InteractionSteps::DestroyObject(*target);
        HandleFollowOnInteraction();
    }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("Target", &DestroyTargetInteraction::Target);
    }
};

/// A fixture scene from tests/fixtures/interactions with the game installed, on a fresh process
/// state and a memory settings store, stepped at the fixed frame.
class InteractionRoom {
public:
    /// Builds and starts the fixture scene with the default pet or another kind of pet (its first
    /// frame runs the starts).
    explicit InteractionRoom(const std::string& fixture,
                             game::Game::PetType pet = game::Game::PetType::Cat)
        : runtime_(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1}) {
        engine::ProcessState::Reset();
        game::Game::PetName() = "Sammy";
        game::Game::CurrentPetType() = pet;
        store_ = engine::PreferenceStore::InMemory();
        game::SettingsStore::Attach(store_.get());
        game::InstallGame(runtime_);
        runtime_.registry().Register<CountingInteraction>();
        runtime_.registry().Register<DestroyTargetInteraction>();
        const std::string path = std::string(DRAVENTA_FIXTURES_DIR) + "/interactions/" + fixture;
        auto text = engine::Resources::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        std::vector<std::string> problems;
        auto built =
            runtime_.BuildScene("InteractionRoom", nlohmann::json::parse(*text), path, problems);
        for (const auto& problem : problems) ADD_FAILURE() << problem;
        if (!built) throw std::runtime_error("fixture does not build");
        runtime_.scenes().Activate(std::move(built));
        Step();
    }
    InteractionRoom(const InteractionRoom&) = delete;
    InteractionRoom& operator=(const InteractionRoom&) = delete;

    /// Runs frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Tick(kFrame);
    }
    /// Runs frames for a span of game seconds.
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// The running scene.
    engine::Scene& scene() { return *runtime_.activeScene(); }
    /// The object at a path, or nullptr once it is gone.
    engine::GameObject* Find(const std::string& path) { return scene().FindByPath(path); }
    /// The object at a path (throws when missing).
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    /// A component of the object at a path (throws when missing).
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no component on " + path);
        return *component;
    }
    /// Starts of the counting interaction on an object.
    int Runs(const std::string& path) { return Get<CountingInteraction>(path).runs; }

    /// The action button's press on an object, through the pet's action handler as if the
    /// object had offered itself: its score first, then its first interaction.
    void Press(const std::string& path) {
        auto* action = Object("CharController").GetComponent<game::HandleObjectAction>();
        if (!action) throw std::runtime_error("the pet has no HandleObjectAction");
        action->CurrentActionObject = &Object(path);
        action->HandleAction();
    }
    /// An object entering another's trigger volume.
    void Enter(const std::string& trigger, const std::string& entering) {
        auto* collider = Object(entering).GetComponent<engine::Collider>();
        if (!collider) throw std::runtime_error("no collider on " + entering);
        Get<game::ColliderInteractionTrigger>(trigger).OnTriggerEnter(*collider);
    }
    /// An object running into a bumpable one.
    void Bump(const std::string& bumped, const std::string& bumper) {
        engine::Collision collision;
        collision.gameObject = &Object(bumper);
        collision.transform = &collision.gameObject->transform();
        Get<game::ItemCollision>(bumped).OnCollisionEnter(collision);
    }

    /// The level play controller.
    game::Game& game() { return *game::Game::Instance(); }
    /// Score popups on the screen.
    size_t Popups() { return Object("UI/Popups").transform().children().size(); }

    /// The log lines written since the room was built.
    engine::LogCapture log;
    /// One fixed step.
    static constexpr float kFrame = 0.02f;

private:
    std::unique_ptr<engine::PreferenceStore> store_;
    engine::Runtime runtime_;
};

/// One row of an interaction table: the object whose first interaction is started, the seconds
/// played after, the hand-overs expected, a log line it writes (empty: none checked) and what
/// else must hold.
struct InteractionCase {
    const char* object;
    float seconds;
    int handOvers;
    const char* logLine;
    std::function<void(InteractionRoom&)> check;
};

/// The shared speech bubble of a fixture scene.
inline engine::Text& Bubble(InteractionRoom& room) {
    return room.Get<engine::Text>("UI/GameTalkText");
}

/// The transform the house camera rig follows.
inline engine::Transform* CameraTarget(InteractionRoom& room) {
    return room.Get<engine::FollowCamera>("Multipurpose Camera Rig").target.Get();
}

/// Plays each row in a fresh room of a fixture scene; no row may log a warning.
inline void RunInteractionCases(const std::string& fixture,
                                std::span<const InteractionCase> cases) {
    for (const InteractionCase& c : cases) {
        SCOPED_TRACE(c.object);
        InteractionRoom room(fixture);
        room.Get<game::Interaction>(c.object).HandleInteraction();
        room.RunSeconds(c.seconds);
        EXPECT_EQ(room.Runs("Next"), c.handOvers);
        if (*c.logLine) {
            EXPECT_GE(room.log.CountContaining(c.logLine), 1);
        }
        if (c.check) c.check(room);
        EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace interaction_testing
