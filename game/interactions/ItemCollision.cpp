/*
 * Turns physics contacts into score, a jump and sounds. Start caches the body, and each contact
 * then passes through OnCollisionEnter, where a bumper leads to FirstBump until collided_ is set,
 * while a glass or ceramic object's floor contact is handled regardless of that flag. Sounds go
 * through the level controller's audio source, so the item needs none of its own.
 */
#include "game/interactions/ItemCollision.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/AchievementHandler.h"
#include "game/core/Game.h"
#include "game/interactions/InteractionSteps.h"

namespace game {
namespace {

// The pet's root is matched by its exact name, the others by tag, so renaming or retagging an
// object changes whether it scores.
bool IsBumper(const engine::GameObject& other) {
    return other.name == "CharController" || other.CompareTag("DriveObject") ||
           other.CompareTag("DriveToObject") || other.CompareTag("CollideObject");
}

// The level controller's audio source, which plays the bump and break sounds; without one they
// are skipped.
engine::AudioSource* ControllerSource(const Game& game) {
    return game.gameObject().GetComponent<engine::AudioSource>();
}

void PlayOnController(const Game& game, const std::string& clip) {
    engine::AudioSource* source = ControllerSource(game);
    if (source && !clip.empty()) source->PlayOneShot(clip);
}

}  // namespace

void ItemCollision::Start() {
    rigidbody_ = gameObject().GetComponent<engine::Rigidbody>();
}

void ItemCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    const engine::GameObject& other = *collision.gameObject;
    if (IsBumper(other)) {
        if (!collided_) FirstBump();
        // Outside the collided_ check, so a second bump gives no points but still reaches the
        // handler.
        if (auto* achievement = gameObject().GetComponent<AchievementHandler>())
            achievement->HandleAchivement();
    }
    // A case-sensitive substring match: "KitchenFloor2" counts, "floor" does not.
    if (IsGlassCeramic && other.name.find("Floor") != std::string::npos) {
        engine::Log::Info("GlassBreakAudioClip : " + gameObject().name);
        if (Game* game = Game::Instance()) PlayOnController(*game, game->GlassBreakAudioClip);
    }
}

void ItemCollision::FirstBump() {
    Game* game = Game::Instance();
    if (game) game->ShowScore(ItemName, CollisionScore);
    ThrowUp();
    InteractionSteps::Emote(gameObject());
    // Nothing in this class clears the flag, so score, throw and material sound come once per
    // component.
    collided_ = true;
    PlayMaterialSound();
}

// Without a body only the jump is skipped. For a kinematic body of mass 2, Push turns the default
// 7.5 into 3.75 of added upward velocity.
void ItemCollision::ThrowUp() {
    if (engine::Rigidbody* body = rigidbody_.Get())
        InteractionSteps::Push(*body, glm::vec3(0, UpForce, 0));
}

void ItemCollision::PlayMaterialSound() const {
    Game* game = Game::Instance();
    if (!game) return;
    if (IsGlassCeramic)
        PlayOnController(*game, game->CeramicGlassClinkAudioClip);
    else if (IsTin)
        PlayOnController(*game, game->TinAudioClip);
    else if (ControllerSource(*game))
        game->PlayThudSound();
}

void ItemCollision::Describe(engine::TypeBuilder& b) {
    b.Field("ItemName", &ItemCollision::ItemName)
        .Field("CollisionScore", &ItemCollision::CollisionScore)
        .Field("IsGlassCeramic", &ItemCollision::IsGlassCeramic)
        .Field("IsTin", &ItemCollision::IsTin)
        .Field("UpForce", &ItemCollision::UpForce);
}

}  // namespace game
