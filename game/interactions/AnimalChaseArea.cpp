/*
 * Turns trigger enter, stay and exit into the animal's FollowEnabled flag, which AIFollow reads
 * each frame.
 */
#include "game/interactions/AnimalChaseArea.h"

#include "game/interactions/AIFollow.h"

namespace game {

void AnimalChaseArea::SetFollowing(bool following) {
    if (AIFollow* animal = FollowingObject.Get()) animal->FollowEnabled = following;
}

}  // namespace game
