/*
 * Clears the pet's three wear points, hands the new item to the pet's WearItems and starts the
 * follow-on in the same call. All three points are cleared whatever the new item is, so putting on
 * a hat also takes off glasses.
 */
#include "game/interactions/WearItemInteraction.h"

#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/frontend/WearItems.h"
#include "game/interactions/InteractionSteps.h"

namespace game {
namespace {

// Destroys each child of the point except the one to keep; a null keep spares none, and an empty
// point is skipped.
void ClearPoint(const engine::Handle<engine::Transform>& point, const engine::GameObject* keep) {
    engine::Transform* t = point.Get();
    if (!t) return;
    // Copied first: the children list changes as they go.
    const std::vector<engine::Transform*> worn = t->children();
    for (engine::Transform* child : worn)
        if (&child->gameObject() != keep) InteractionSteps::DestroyObject(child->gameObject());
}

}  // namespace

void WearItemInteraction::HandleInteraction() {
    engine::Log::Info("WearItemInteraction : HandleInteraction");
    Game* game = Game::Instance();
    engine::GameObject* pet = game ? game->PetPlayer.Get() : nullptr;
    WearItems* holder = pet ? pet->GetComponentInChildren<WearItems>(true) : nullptr;
    // Without a game, a pet or a WearItems on it, nothing is cleared and the follow-on does not
    // start.
    if (!holder) return;
    // Wearing the same item again must not destroy it.
    const engine::GameObject* item = ItemToWear.Get();
    ClearPoint(holder->WearGlassesPoint, item);
    ClearPoint(holder->WearHatPoint, item);
    ClearPoint(holder->WearMoustachePoint, item);
    holder->StartMenuWearItem(ItemToWear);
    HandleFollowOnInteraction();
}

}  // namespace game
