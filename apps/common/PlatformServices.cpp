/*
 * Fills the engine's service container with the implementations that suit the run. The
 * desktopServices option picks between services that act on the desktop and ones that record,
 * while the profile decides where state is kept. Services are built in dependency order: the web
 * client before the remote settings, the share sheet before the rating prompt, and advertising
 * after the others. The room server's address is handed to the network session last.
 */
#include "common/PlatformServices.h"

#include "engine/runtime/Runtime.h"
#include "engine/settings/PreferenceStore.h"
#include "game/ads/AdServiceManager.h"
#include "game/multiplayer/NetSession.h"
#include "game/multiplayer/ServerAddress.h"
#include "platform/ads/DesktopAdvertService.h"
#include "platform/ads/RecordingAdvertService.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "platform/localisation/TableLocalisation.h"
#include "platform/rating/LocalRatingPrompt.h"
#include "platform/remote/FileRemoteSettings.h"
#include "platform/share/DesktopShareSheet.h"
#include "platform/share/RecordingShareSheet.h"
#include "platform/web/HttpWebClient.h"

#include <cctype>
#include <cstdlib>
#include <memory>

namespace {

// The version whose rating the prompt remembers.
constexpr const char* kGameVersion = "1.0";

// The player's language from the environment ("de_DE.UTF-8" -> "de"); English by default.
std::string PlayerLanguage() {
    // LANG may be unset, which gives an empty code. "de_DE.UTF-8" gives "de", while "C" is too
    // short and "POSIX" gives "PO", which fails the lower-case test, so both end in the fallback
    // language.
    const char* lang = std::getenv("LANG");
    std::string code = lang ? std::string(lang).substr(0, 2) : std::string();
    // The casts matter because std::islower is undefined for negative values, which a plain char
    // can hold. The size test comes first and guards both indexes.
    const bool letters = code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
                         std::islower(static_cast<unsigned char>(code[1]));
    return letters ? code : std::string(platform::TableLocalisation::FallbackLanguage);
}

// Registers one advert service for the run, then initialises the game's wrapper if there is one.
// Init comes last so that the wrapper can already find the service.
void InstallAdvertising(engine::Runtime& runtime, const RunOptions& options,
                        engine::PreferenceStore& store) {
    engine::Services& services = runtime.services();
    if (options.desktopServices) {
        auto adverts = std::make_shared<platform::DesktopAdvertService>(
            runtime.scenes(), store, platform::PromotionCard::Load(runtime.resources()),
            options.adsAvailable, options.askPlayer);
        services.Set<platform::AdvertService>(adverts);
        // Registered a second time under its concrete type, for callers that need more than the
        // AdvertService interface. The recording service has no such entry, so a lookup by the
        // desktop type must allow for null.
        services.Set(adverts);
    } else {
        auto adverts = std::make_shared<platform::RecordingAdvertService>();
        adverts->loaded = options.adsAvailable;
        services.Set<platform::AdvertService>(adverts);
    }
    if (auto* wrapper = services.Find<game::AdServiceManager>()) wrapper->Init();
}

}  // namespace

void InstallPlatformServices(engine::Runtime& runtime, const RunOptions& options,
                             engine::PreferenceStore& store) {
    engine::Services& services = runtime.services();
    // The headless runner takes each answer in the frame that asked, so its runs repeat exactly.
    auto web = std::make_shared<platform::HttpWebClient>(
        options.webBase, platform::WebLimits{},
        options.desktopServices ? platform::WebDelivery::Background : platform::WebDelivery::Inline);
    services.Set<platform::WebClient>(web);
    // Without a profile folder no Analytics service is registered, so its users must cope with
    // finding none.
    if (options.profile)
        services.Set<platform::Analytics>(
            std::make_shared<platform::JsonLinesAnalytics>(*options.profile));
    // The web client is passed as a raw pointer that owns nothing, so the client registered above
    // has to outlive these settings. Null is passed when it is not online.
    services.Set<platform::RemoteSettings>(std::make_shared<platform::FileRemoteSettings>(
        options.profile, web->online() ? web.get() : nullptr));

    // Held under the interface type because the rating prompt below takes the sheet by reference,
    // whichever kind was made.
    std::shared_ptr<platform::ShareSheet> share;
    if (options.desktopServices)
        share = std::make_shared<platform::DesktopShareSheet>(options.profile);
    else
        share = std::make_shared<platform::RecordingShareSheet>();
    services.Set<platform::ShareSheet>(share);

    services.Set<platform::RatingPrompt>(
        std::make_shared<platform::LocalRatingPrompt>(store, *share, kGameVersion, std::string()));
    services.Set<platform::Leaderboard>(std::make_shared<platform::LocalLeaderboard>(store));
    services.Set<platform::Localisation>(
        std::make_shared<platform::TableLocalisation>(runtime.resources(), PlayerLanguage()));
    InstallAdvertising(runtime, options, store);
    // Text that does not parse, or a game without a NetSession, leaves the server address as it
    // was.
    if (auto address = game::ServerAddress::Parse(options.server))
        if (auto* net = services.Find<game::NetSession>()) net->SetServer(address->host, address->port);
}
