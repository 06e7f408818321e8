#pragma once

#include "platform/ads/AdvertService.h"

#include <utility>
#include <vector>

namespace platform {

/// An advertising service that shows nothing and records what it was asked, for tests and the
/// headless runner. Full-screen adverts close at once, watched to the end.
class RecordingAdvertService : public AdvertService {
public:
    /// Every advert shown, with its placement, in order.
    std::vector<std::pair<AdvertKind, std::string>> shown;
    /// The setup it was started with.
    std::optional<AdvertSetup> setup;
    /// Whether adverts are ready.
    bool loaded = true;
    /// Whether the banner shows.
    bool bannerShown = false;

    /// Keeps the setup.
    void Initialise(const AdvertSetup& given) override { setup = given; }
    /// Consent was given.
    std::optional<bool> consent() const override { return true; }
    /// Ready when loaded is set.
    bool IsLoaded(AdvertKind) const override { return loaded; }
    /// Records the advert; a full-screen one closes completed.
    void Show(AdvertKind kind, std::string_view placement, ClosedListener onClosed) override {
        shown.emplace_back(kind, std::string(placement));
        if (kind == AdvertKind::Banner) bannerShown = true;
        if (onClosed && kind != AdvertKind::Banner) onClosed(true);
    }
    /// Nothing to load.
    void Cache(AdvertKind) override {}
    /// Hides the banner.
    void HideBanner() override { bannerShown = false; }
    /// Loads by itself.
    bool autoCache() const override { return true; }
};

}  // namespace platform
