#include "game/frontend/FrontendComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/frontend/AnimalHeadImage.h"
#include "game/frontend/AnimalHeadSprite.h"
#include "game/frontend/EnableProps.h"
#include "game/frontend/FacebookShare.h"
#include "game/frontend/LoadHoplithButton.h"
#include "game/frontend/LoadQuorinButton.h"
#include "game/frontend/LoadRopaloMiniGame.h"
#include "game/frontend/MapItemClick.h"
#include "game/frontend/MoreGamesButton.h"
#include "game/frontend/PetScreenshotCreator.h"
#include "game/frontend/Quit.h"
#include "game/frontend/RateButton.h"
#include "game/frontend/ShareButton.h"
#include "game/frontend/Shop.h"
#include "game/frontend/StartUI.h"
#include "game/frontend/WatchLastRecordedVideo.h"

namespace game {

void RegisterFrontendComponents(engine::ComponentRegistry& registry) {
    registry.Register<StartUI>();
    registry.Register<MapItemClick>();
    registry.Register<Shop>();
    registry.Register<ShareButton>();
    registry.Register<FacebookShare>();
    registry.Register<MoreGamesButton>();
    registry.Register<RateButton>();
    registry.Register<Quit>();
    registry.Register<LoadHoplithButton>();
    registry.Register<LoadRopaloMiniGame>();
    registry.Register<LoadQuorinButton>();
    registry.Register<AnimalHeadImage>();
    registry.Register<AnimalHeadSprite>();
    registry.Register<EnableProps>();
    registry.Register<PetScreenshotCreator>();
    registry.Register<WatchLastRecordedVideo>();
}

}  // namespace game
