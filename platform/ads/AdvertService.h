#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Advert kinds, with the bit values advertising services use for them.
enum class AdvertKind { Interstitial = 1, Banner = 2, RewardedVideo = 4 };

/// How an advertising service is set up when the game starts.
struct AdvertSetup {
    /// The application key of the game at the service (a setting).
    std::string appKey;
    /// The kinds used, as a sum of AdvertKind bits.
    int kinds = 0;
    /// Whether interstitials and rewarded videos load the next one by themselves.
    bool autoCache = true;
};

/// An advertising service: interstitial, rewarded and banner adverts, with the player's consent.
class AdvertService {
public:
    /// Runs when a full-screen advert closes: true when it was watched to the end.
    using ClosedListener = std::function<void(bool completed)>;

    virtual ~AdvertService() = default;
    /// Starts the service; asks the player's consent when it was never given or refused.
    virtual void Initialise(const AdvertSetup& setup) = 0;
    /// The player's stored answer to the consent question, if any.
    virtual std::optional<bool> consent() const = 0;
    /// Whether an advert of a kind is ready to show.
    virtual bool IsLoaded(AdvertKind kind) const = 0;
    /// Shows a full-screen advert or the banner at a placement; the listener (may be empty)
    /// hears when a full-screen one closes.
    virtual void Show(AdvertKind kind, std::string_view placement, ClosedListener onClosed) = 0;
    /// Asks for an advert of a kind to be loaded.
    virtual void Cache(AdvertKind kind) = 0;
    /// Hides the banner.
    virtual void HideBanner() = 0;
    /// Whether adverts load the next one by themselves.
    virtual bool autoCache() const = 0;
};

}  // namespace platform
