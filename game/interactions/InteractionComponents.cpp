#include "game/interactions/InteractionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/interactions/ActivateScriptInteraction.h"
#include "game/interactions/AnimationInteraction.h"
#include "game/interactions/ChangeTextInteraction.h"
#include "game/interactions/ColliderInteractionTrigger.h"
#include "game/interactions/DelayInteraction.h"
#include "game/interactions/DisableScriptInteraction.h"
#include "game/interactions/EnableAnimatorInteraction.h"
#include "game/interactions/EnableMultipleInteraction.h"
#include "game/interactions/EnableObjectInteraction.h"
#include "game/interactions/ItemCollision.h"
#include "game/interactions/ParticleInteraction.h"
#include "game/interactions/RemoveTriggerInteraction.h"
#include "game/interactions/SimpleInteraction.h"

namespace game {

void RegisterInteractionComponents(engine::ComponentRegistry& registry) {
    registry.Register<ItemCollision>();
    registry.Register<ColliderInteractionTrigger>();
    registry.Register<SimpleInteraction>();
    registry.Register<DelayInteraction>();
    registry.Register<ActivateScriptInteraction>();
    registry.Register<DisableScriptInteraction>();
    registry.Register<EnableAnimatorInteraction>();
    registry.Register<EnableMultipleInteraction>();
    registry.Register<RemoveTriggerInteraction>();
    registry.Register<ChangeTextInteraction>();
    registry.Register<ParticleInteraction>();
    registry.Register<AnimationInteraction>();
    registry.Register<EnableObjectInteraction>();
}

}  // namespace game
