#pragma once

#include <string_view>

namespace engine {
class Services;
}

namespace game {

/// The game's store pages and the share texts that carry them.
class ShareUtil {
public:
    /// The game on Google Play.
    static constexpr std::string_view GooglePlayLink =
        "https://play.google.com/store/apps/details?id=com.draventa";
    /// The game on the App Store.
    static constexpr std::string_view AppStoreLink = "https://apps.apple.com/app/draventa";
    /// The game on the Amazon store.
    static constexpr std::string_view AmazonLink =
        "https://www.amazon.com/gp/mas/dl/android?p=com.draventa";
    /// The maker's page of apps.
    static constexpr std::string_view MoreGamesLink =
        "https://play.google.com/store/apps/developer?id=Draventa";
    /// The store page of an application id.
    static constexpr std::string_view StorePagePrefix =
        "https://play.google.com/store/apps/details?id=";
    /// The game's own application id.
    static constexpr std::string_view PackageName = "com.draventa";
    /// The sibling talking-pet app.
    static constexpr std::string_view TalkingPetLink =
        "https://play.google.com/store/apps/details?id=com.draventa.talkingpet";
    /// The sibling translator app of the cross-promotion.
    static constexpr std::string_view TranslatorLink =
        "https://play.google.com/store/apps/details?id=com.draventa.translator";
    /// The separate multiplayer edition.
    static constexpr std::string_view MultiplayerEditionLink =
        "https://play.google.com/store/apps/details?id=com.draventa.multiplayer";

    /// Offers the game to friends with its three store links.
    static void ShowShare(engine::Services& services);
    /// The same share as ShowShare.
    static void KavorlyShare(engine::Services& services);
    /// Opens a store or web page; nothing without a link service.
    static void OpenUrl(engine::Services& services, std::string_view url);
};

}  // namespace game
