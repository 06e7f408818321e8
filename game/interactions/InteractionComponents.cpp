/*
 * Makes the interaction component types known to the engine's component registry. Register gets
 * the type as a template argument and no other data, so what the registry learns has to come from
 * the type itself, such as its static TypeName and Describe. That is why the full headers are
 * included: a forward declaration would not give access to those members. The ride components are
 * added by a function of their own, called at the end with the same registry.
 */
#include "game/interactions/InteractionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/interactions/AIFollow.h"
#include "game/interactions/ActivateScriptInteraction.h"
#include "game/interactions/AnimalChaseArea.h"
#include "game/interactions/AnimalFriendUnlockInteraction.h"
#include "game/interactions/AnimationInteraction.h"
#include "game/interactions/BarrelExploder.h"
#include "game/interactions/BuildSandCastleInteraction.h"
#include "game/interactions/ChangeTextInteraction.h"
#include "game/interactions/ChangeWeatherInteraction.h"
#include "game/interactions/CoffeeInteraction.h"
#include "game/interactions/ColliderInteractionTrigger.h"
#include "game/interactions/CornCollider.h"
#include "game/interactions/DelayInteraction.h"
#include "game/interactions/DisableScriptInteraction.h"
#include "game/interactions/DominoObjectInteraction.h"
#include "game/interactions/DropItemInteraction.h"
#include "game/interactions/DrunkInteraction.h"
#include "game/interactions/EmoteInteraction.h"
#include "game/interactions/EnableAnimatorInteraction.h"
#include "game/interactions/EnableMultipleInteraction.h"
#include "game/interactions/EnableObjectInteraction.h"
#include "game/interactions/ExplodeCollide.h"
#include "game/interactions/ExploderInteraction.h"
#include "game/interactions/FireExtinguisherInteraction.h"
#include "game/interactions/GiveItemInteraction.h"
#include "game/interactions/ItemCollision.h"
#include "game/interactions/JumpInteraction.h"
#include "game/interactions/LookAtInteraction.h"
#include "game/interactions/MoveCameraInteraction.h"
#include "game/interactions/MoveToMultiPointInteraction.h"
#include "game/interactions/MoveToPointInteraction.h"
#include "game/interactions/ParticleInteraction.h"
#include "game/interactions/PhysicsKinematicInteraction.h"
#include "game/interactions/PopupItemInteraction.h"
#include "game/interactions/PushInteraction.h"
#include "game/interactions/RandomForceCollision.h"
#include "game/interactions/RandomForceInteraction.h"
#include "game/interactions/RandomMaterial.h"
#include "game/interactions/ReParentInteraction.h"
#include "game/interactions/RecieveItemInteraction.h"
#include "game/interactions/RemoveTriggerInteraction.h"
#include "game/interactions/ScaleInteraction.h"
#include "game/interactions/ShaderPropertyInteraction.h"
#include "game/interactions/SimpleInteraction.h"
#include "game/interactions/SpeechInteraction.h"
#include "game/interactions/StartFireInteraction.h"
#include "game/interactions/TransformPop.h"
#include "game/interactions/TriggerEnable.h"
#include "game/interactions/TurnObjectInteraction.h"
#include "game/interactions/WearItemInteraction.h"
#include "game/interactions/WinItemInteraction.h"
#include "game/interactions/ride/RideComponents.h"

namespace game {

// A new component needs both its include above and a line here. Interaction itself has no line,
// because its pure virtual HandleInteraction makes it abstract and no object of that exact type
// can be created.
void RegisterInteractionComponents(engine::ComponentRegistry& registry) {
    registry.Register<ItemCollision>();
    registry.Register<ColliderInteractionTrigger>();
    registry.Register<SimpleInteraction>();
    registry.Register<DelayInteraction>();
    registry.Register<ActivateScriptInteraction>();
    registry.Register<DisableScriptInteraction>();
    // Hands over in the same call that enables the animator, so it can stand in the middle of a
    // chain without adding a delay.
    registry.Register<EnableAnimatorInteraction>();
    // Its list starts several interactions in one call, whereas FollowOnInteraction in the base
    // holds only one.
    registry.Register<EnableMultipleInteraction>();
    registry.Register<RemoveTriggerInteraction>();
    registry.Register<ChangeTextInteraction>();
    registry.Register<ParticleInteraction>();
    registry.Register<AnimationInteraction>();
    registry.Register<EnableObjectInteraction>();
    // Motion.
    registry.Register<MoveToPointInteraction>();
    registry.Register<MoveToMultiPointInteraction>();
    registry.Register<PushInteraction>();
    registry.Register<RandomForceInteraction>();
    registry.Register<ScaleInteraction>();
    registry.Register<TurnObjectInteraction>();
    registry.Register<JumpInteraction>();
    registry.Register<LookAtInteraction>();
    registry.Register<ReParentInteraction>();
    registry.Register<PhysicsKinematicInteraction>();
    // Runs as a routine and not on a named timer, so its length depends on the row: ten dominoes
    // at 0.5 seconds take about 5 seconds.
    registry.Register<DominoObjectInteraction>();
    registry.Register<MoveCameraInteraction>();
    registry.Register<ShaderPropertyInteraction>();
    registry.Register<ChangeWeatherInteraction>();
    // Takes its mesh exploder from a required field, unlike ExplodeCollide below, which searches
    // the scene for one.
    registry.Register<ExploderInteraction>();
    registry.Register<RandomForceCollision>();
    registry.Register<TransformPop>();
    registry.Register<TriggerEnable>();
    // Items, speech and emotions.
    registry.Register<DropItemInteraction>();
    registry.Register<GiveItemInteraction>();
    registry.Register<RecieveItemInteraction>();
    registry.Register<WinItemInteraction>();
    registry.Register<WearItemInteraction>();
    registry.Register<PopupItemInteraction>();
    registry.Register<BuildSandCastleInteraction>();
    registry.Register<CoffeeInteraction>();
    // Leaves the shared description to ScreenFilterInteraction and adds only the two operations
    // whose names it passes to Begin and ShowFilter.
    registry.Register<DrunkInteraction>();
    registry.Register<FireExtinguisherInteraction>();
    registry.Register<StartFireInteraction>();
    registry.Register<SpeechInteraction>();
    registry.Register<EmoteInteraction>();
    registry.Register<AnimalFriendUnlockInteraction>();
    registry.Register<AnimalChaseArea>();
    registry.Register<AIFollow>();
    registry.Register<CornCollider>();
    // Derives from engine::Component and not from Interaction, so it cannot be a follow-on;
    // collisions drive it instead.
    registry.Register<ExplodeCollide>();
    registry.Register<BarrelExploder>();
    registry.Register<RandomMaterial>();
    RegisterRideComponents(registry);
}

}  // namespace game
