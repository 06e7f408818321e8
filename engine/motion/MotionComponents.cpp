/*
 * Enters the motion component types in a ComponentRegistry, one call per type. A component added
 * to this group needs its own include and its own Register call here.
 */
#include "engine/motion/MotionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/motion/DestructibleBarrel.h"
#include "engine/motion/ExplosionPiece.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/motion/MeshExploder.h"
#include "engine/motion/SplineAnimator.h"
#include "engine/motion/WaypointMover.h"

namespace engine {

void RegisterMotionComponents(ComponentRegistry& registry) {
    registry.Register<HeadLookAt>();
    registry.Register<SplineAnimator>();
    registry.Register<WaypointMover>();
    registry.Register<MeshExploder>();
    registry.Register<ExplosionPiece>();
    registry.Register<DestructibleBarrel>();
}

}  // namespace engine
