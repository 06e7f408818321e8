/*
 * Makes the joystick and button component types known to the given registry, which the caller
 * owns.
 */
#include "engine/input/InputComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"

namespace engine {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Register<OnScreenJoystick>();
    registry.Register<OnScreenButton>();
}

}  // namespace engine
