/*
 * Hands the advert panel's component type to the given registry and keeps no state.
 */
#include "platform/ads/AdvertComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "platform/ads/AdvertPanel.h"

namespace platform {

void RegisterAdvertComponents(engine::ComponentRegistry& registry) {
    registry.Register<AdvertPanel>();
}

}  // namespace platform
