/*
 * Ends the ride of a vehicle that enters the volume, by calling Disembark on the drive components
 * of the collider's own object. Objects with neither component are ignored.
 */
#include "game/interactions/ride/DisembarkCollider.h"

#include "engine/physics/Collider.h"
#include "game/interactions/ride/DriveObjectInteraction.h"
#include "game/interactions/ride/DriveToObjectInteraction.h"

namespace game {

void DisembarkCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& vehicle = other.gameObject();
    if (auto* drive = vehicle.GetComponent<DriveObjectInteraction>()) drive->Disembark();
    if (auto* driveTo = vehicle.GetComponent<DriveToObjectInteraction>()) driveTo->Disembark();
}

}  // namespace game
