/*
 * Holds two small scene helpers: a trigger that hands a tagged pet to MultiplayerGame::LoadLevel,
 * and a component that may switch off its own object at Start.
 */
#include "game/multiplayer/LevelLoadCollider.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/multiplayer/MultiplayerGame.h"

namespace game {

void LevelLoadCollider::Describe(engine::TypeBuilder& b) {
    b.Field("LevelName", &LevelLoadCollider::LevelName).Field("PlayerTag", &LevelLoadCollider::PlayerTag);
}

void LevelLoadCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag(PlayerTag)) return;
    // LoadLevel acts only on the local pet; remote copies walking in change nothing here.
    if (auto* pet = entering.GetComponent<MultiplayerGame>()) pet->LoadLevel(LevelName);
}

void ToggleForNonMultiplayer::Describe(engine::TypeBuilder& b) {
    b.Field("ShowForNonMultiplayer", &ToggleForNonMultiplayer::ShowForNonMultiplayer);
}

void ToggleForNonMultiplayer::Start() {
    // A set flag means hidden: the default true switches the object off, while false leaves it as
    // the scene has it.
    if (ShowForNonMultiplayer) gameObject().SetActive(false);
}

}  // namespace game
