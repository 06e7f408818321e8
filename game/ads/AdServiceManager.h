#pragma once

#include <functional>
#include <string>

namespace engine {
class Services;
}

namespace platform {
class AdvertService;
}

namespace game {

/// The wrapper of the advertising service: it starts the service once per process and
/// forwards show requests and availability questions, showing nothing on low-memory devices.
class AdServiceManager {
public:
    /// The placement of every advert.
    static constexpr std::string_view Placement = "default";

    /// A wrapper of the process's advertising service (found among the services, may be
    /// absent), with the game's application key at the service.
    AdServiceManager(engine::Services& services, std::string appKey);

    /// Starts the service with the interstitial, banner and rewarded kinds, once.
    void Init();
    /// Shows an advert: a rewarded video when asked and one is loaded, else an interstitial.
    /// onClosed hears whether it was watched to the end.
    void ShowAd(bool rewarded, std::function<void(bool completed)> onClosed = {});
    /// Whether an advert can be shown (for rewarded: a rewarded video or an interstitial).
    bool AdAvailable(bool rewarded) const;
    /// Shows the banner.
    void ShowBanner();
    /// Hides the banner.
    void HideBanner();
    /// Whether the service was started.
    bool Inited() const { return inited_; }

private:
    bool LowMemory() const;

    engine::Services& services_;
    std::string appKey_;
    bool inited_ = false;
};

}  // namespace game
