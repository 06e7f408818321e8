/*
 * Gives the component registry the front end's classes, one Register call per type. The class is
 * passed as a template argument, so its full definition has to be included here; a forward
 * declaration would not do for reading its static members. Classes such as ClickSound and
 * HourlyReward bring a static TypeName and a static Describe that declares their fields and
 * operations.
 */
#include "game/frontend/FrontendComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/frontend/AltTextForTulbrek.h"
#include "game/frontend/AnimEndEvent.h"
#include "game/frontend/AnimalHeadImage.h"
#include "game/frontend/AnimalHeadSprite.h"
#include "game/frontend/Bounce.h"
#include "game/frontend/ButtonBounce.h"
#include "game/frontend/ClickSound.h"
#include "game/frontend/DailyRewardsHandler.h"
#include "game/frontend/EditionSwitch.h"
#include "game/frontend/EnableProps.h"
#include "game/frontend/FacebookShare.h"
#include "game/frontend/HideByEnv.h"
#include "game/frontend/HourlyReward.h"
#include "game/frontend/LeaderboardPanel.h"
#include "game/frontend/LoadHoplithButton.h"
#include "game/frontend/LoadQuorinButton.h"
#include "game/frontend/LoadRopaloMiniGame.h"
#include "game/frontend/Loading.h"
#include "game/frontend/MapItemClick.h"
#include "game/frontend/MoreGamesButton.h"
#include "game/frontend/OnScreenButtonBounce.h"
#include "game/frontend/PetScreenshotCreator.h"
#include "game/frontend/QualitySetup.h"
#include "game/frontend/Quit.h"
#include "game/frontend/RandomShake.h"
#include "game/frontend/Rate.h"
#include "game/frontend/RateButton.h"
#include "game/frontend/RedirectButton.h"
#include "game/frontend/RedirectCheck.h"
#include "game/frontend/RemoveInSeconds.h"
#include "game/frontend/RepeatSpin.h"
#include "game/frontend/ShareButton.h"
#include "game/frontend/Shop.h"
#include "game/frontend/SoundToggle.h"
#include "game/frontend/StartSceneUI.h"
#include "game/frontend/StartUI.h"
#include "game/frontend/StopAnimation.h"
#include "game/frontend/UndergroundConfig.h"
#include "game/frontend/WatchLastRecordedVideo.h"
#include "game/frontend/WaterSoundEffects.h"

namespace game {

// The list is written by hand: including a header registers nothing, so a new component needs its
// own line as well. DirectSceneButton is left out because its SceneName is pure virtual, which
// means that no object of that class itself can be created.
void RegisterFrontendComponents(engine::ComponentRegistry& registry) {
    registry.Register<StartUI>();
    registry.Register<MapItemClick>();
    registry.Register<Shop>();
    registry.Register<DailyRewardsHandler>();
    registry.Register<HourlyReward>();
    registry.Register<AnimEndEvent>();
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
    registry.Register<Loading>();
    registry.Register<QualitySetup>();
    registry.Register<SoundToggle>();
    registry.Register<Rate>();
    registry.Register<ClickSound>();
    registry.Register<ButtonBounce>();
    registry.Register<Bounce>();
    registry.Register<OnScreenButtonBounce>();
    registry.Register<RepeatSpin>();
    registry.Register<RandomShake>();
    registry.Register<RemoveInSeconds>();
    registry.Register<WaterSoundEffects>();
    registry.Register<StopAnimation>();
    registry.Register<StartSceneUI>();
    registry.Register<LeaderboardPanel>();
    registry.Register<RedirectCheck>();
    registry.Register<RedirectButton>();
    registry.Register<UndergroundConfig>();
    registry.Register<HideByEnv>();
    registry.Register<AltTextForTulbrek>();
    // The names from here to the end are aliases of the EditionSwitch template. The name is part
    // of the template arguments, so HideForTulbrek and ShowForTulbrek are separate types although
    // both have the effect None, and each needs its own registration. Switches with that effect
    // are listed too: their Awake and Start do nothing, but scene objects may still carry them.
    registry.Register<HideForNonAmazonUnderground>();
    registry.Register<HideNotAmazonUnderground>();
    registry.Register<HideForNotTulbrek>();
    registry.Register<HideForNotXmas>();
    registry.Register<HideForAmazonAppstore>();
    registry.Register<HideForAmazonUnderground>();
    registry.Register<HideForTulbrek>();
    registry.Register<HideForTulbrekAndroid>();
    registry.Register<ShowForTulbrek>();
}

}  // namespace game
