/*
 * Hands the component types of the house-furnishing scene to the engine's registry in a single
 * call. HouseChildren is not among them because it is a plain helper with a static function, not a
 * component that sits on an object.
 */
#include "game/housebuilding/HouseBuildingComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/housebuilding/BuildHouseGame.h"
#include "game/housebuilding/HouseCameraController.h"
#include "game/housebuilding/HouseCameraSwitcher.h"
#include "game/housebuilding/HouseItemForPurchase.h"
#include "game/housebuilding/HouseItemUI.h"
#include "game/housebuilding/HousePurchaseItem.h"
#include "game/housebuilding/LoadHouseBuildingButton.h"

namespace game {

void RegisterHouseBuildingComponents(engine::ComponentRegistry& registry) {
    registry.Register<BuildHouseGame>();
    registry.Register<HouseCameraController>();
    registry.Register<HouseCameraSwitcher>();
    registry.Register<HousePurchaseItem>();
    registry.Register<HouseItemUI>();
    registry.Register<HouseItemForPurchase>();
    registry.Register<LoadHouseBuildingButton>();
}

}  // namespace game
