/*
 * Makes the pet's component classes known to the engine's registry in a single call. It holds no
 * state and only lists types, so a new pet component needs both its include above and a line in
 * the function.
 */
#include "game/pet/PetComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/pet/AlignObjectToCameraPoint.h"
#include "game/pet/AnimSpeed.h"
#include "game/pet/AnimSpeedUp.h"
#include "game/pet/AnimationRandomStart.h"
#include "game/pet/CameraSwitch.h"
#include "game/pet/CatSoundEffects.h"
#include "game/pet/ClipRoutine.h"
#include "game/pet/DragMouseOrbit.h"
#include "game/pet/DragMouseOrbitX.h"
#include "game/pet/FaceCamera.h"
#include "game/pet/HandleObjectAction.h"
#include "game/pet/ICCameraController.h"
#include "game/pet/JoystickEventAnimator.h"
#include "game/pet/JoystickSwitch.h"
#include "game/pet/LockX.h"
#include "game/pet/LockYZ.h"
#include "game/pet/PanLeftRight.h"
#include "game/pet/PlayerFallThrough.h"
#include "game/pet/RigidbodyFPSController.h"
#include "game/pet/TapPet.h"
#include "game/pet/WallColliderRepel.h"

namespace game {

void RegisterPetComponents(engine::ComponentRegistry& registry) {
    // These first two work as a pair: the controller looks for the animator bridge on its own
    // object at start, and the bridge looks for the controller there when it has to jump.
    registry.Register<RigidbodyFPSController>();
    registry.Register<JoystickEventAnimator>();
    registry.Register<HandleObjectAction>();
    registry.Register<CatSoundEffects>();
    registry.Register<PlayerFallThrough>();
    registry.Register<WallColliderRepel>();
    registry.Register<LockX>();
    registry.Register<LockYZ>();
    registry.Register<JoystickSwitch>();
    registry.Register<AnimSpeed>();
    registry.Register<AnimSpeedUp>();
    // No header here is named after CatAnims or DogAnims; they are declared through one of the
    // other includes.
    registry.Register<CatAnims>();
    registry.Register<DogAnims>();
    registry.Register<AnimationRandomStart>();
    registry.Register<TapPet>();
    registry.Register<DragMouseOrbit>();
    registry.Register<DragMouseOrbitX>();
    // At start this one searches the camera rig for a DragMouseOrbit, registered above.
    registry.Register<ICCameraController>();
    registry.Register<CameraSwitch>();
    registry.Register<PanLeftRight>();
    registry.Register<FaceCamera>();
    registry.Register<AlignObjectToCameraPoint>();
}

}  // namespace game
