#include "game/pet/PlayerFallThrough.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Game.h"

namespace game {

void PlayerFallThrough::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    const engine::Transform* parent = object.transform().parent();
    engine::Log::Info("PlayerFallThrough :" + object.tag);
    engine::Log::Info("PlayerFallThrough :" + (parent ? parent->gameObject().tag : std::string()));
    // Whether the pet's own collider or one of its parts fell, it goes back only once.
    const bool pet =
        object.CompareTag("Player") || (parent && parent->gameObject().CompareTag("Player"));
    if (Game* game = Game::Instance(); pet && game) game->ResetPlayerToStartPos();
}

}  // namespace game
