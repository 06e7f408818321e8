/*
 * Begins the disturbance, then sets the boy's world height to 0, keeping x and z.
 */
#include "game/people/BoyClassroomBehavior.h"

namespace game {

void BoyClassroomBehavior::HandleInteraction() {
    BeginDisturbance("BoyClassroomBehavior HandleInteraction");
    glm::vec3 position = transform().position();
    position.y = 0;
    transform().SetPosition(position);
}

}  // namespace game
