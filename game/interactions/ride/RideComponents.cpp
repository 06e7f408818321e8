/*
 * Makes the ten concrete ride, drive, climb and follow components known to the component registry.
 */
#include "game/interactions/ride/RideComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/interactions/ride/ClimbObjectInteraction.h"
#include "game/interactions/ride/DisableNavmeshInteraction.h"
#include "game/interactions/ride/DisembarkCollider.h"
#include "game/interactions/ride/DriveObjectInteraction.h"
#include "game/interactions/ride/DriveToObjectInteraction.h"
#include "game/interactions/ride/FollowYouInteraction.h"
#include "game/interactions/ride/PathSplineInteraction.h"
#include "game/interactions/ride/RideObjectInteraction.h"
#include "game/interactions/ride/StopFollowingCollider.h"
#include "game/interactions/ride/ToyRocketInteraction.h"

namespace game {

// A new component of this group needs its header and a line here. SeatRide is left out because its
// pure virtual hooks keep it from being created; its fields are declared through the Describe of
// RideObjectInteraction and PathSplineInteraction, which call its own first or alone.
void RegisterRideComponents(engine::ComponentRegistry& registry) {
    registry.Register<RideObjectInteraction>();
    registry.Register<PathSplineInteraction>();
    registry.Register<DriveObjectInteraction>();
    registry.Register<DriveToObjectInteraction>();
    registry.Register<ClimbObjectInteraction>();
    registry.Register<ToyRocketInteraction>();
    registry.Register<FollowYouInteraction>();
    registry.Register<DisembarkCollider>();
    registry.Register<StopFollowingCollider>();
    registry.Register<DisableNavmeshInteraction>();
}

}  // namespace game
