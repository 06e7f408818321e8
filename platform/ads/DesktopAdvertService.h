#pragma once

#include "engine/core/Handle.h"
#include "platform/ads/AdvertService.h"
#include "platform/ads/PromotionCard.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class PreferenceStore;
class Scene;
class SceneManager;
}  // namespace engine

namespace platform {

/// The desktop's advertising service. Its adverts are the game's own promotion cards, shown as
/// panels of the running scene (prefabs, so the UI painter draws them) with a countdown and a
/// close button; an open advert is placed again in every scene loaded under it. A rewarded
/// advert counts as watched only when its countdown ran out before it was closed. The player's
/// consent is asked once (in a run that may ask) and kept in the settings under "advert_consent".
/// With adverts switched off nothing is ever loaded or shown.
class DesktopAdvertService : public AdvertService {
public:
    /// The full-screen advert's prefab.
    static constexpr std::string_view PanelPrefab = "prefabs/AdvertPanel";
    /// The banner's prefab.
    static constexpr std::string_view BannerPrefab = "prefabs/AdvertBanner";
    /// The consent question's prefab.
    static constexpr std::string_view ConsentPrefab = "prefabs/AdvertConsent";
    /// The settings key of the consent (1 given, 0 refused).
    static constexpr std::string_view ConsentKey = "advert_consent";
    /// Countdown of an interstitial, in real seconds.
    static constexpr float InterstitialSeconds = 5;
    /// Countdown of a rewarded advert, in real seconds.
    static constexpr float RewardedSeconds = 10;

    /// The advert on screen.
    struct OpenAdvert {
        AdvertKind kind = AdvertKind::Interstitial;
        PromotionCard card;
        float secondsLeft = 0;
        ClosedListener onClosed;
    };

    /// A service over the scenes it shows panels in, keeping consent in a store; available
    /// false switches adverts off, and without askConsent an unattended run is never asked.
    DesktopAdvertService(engine::SceneManager& scenes, engine::PreferenceStore& store,
                         std::vector<PromotionCard> cards, bool available, bool askConsent = true);

    /// Starts the service and asks consent when there is no answer yet.
    void Initialise(const AdvertSetup& setup) override;
    /// The stored answer.
    std::optional<bool> consent() const override;
    /// Ready once started, when adverts are on and none is open.
    bool IsLoaded(AdvertKind kind) const override;
    /// Opens a full-screen advert or shows the banner.
    void Show(AdvertKind kind, std::string_view placement, ClosedListener onClosed) override;
    /// Cards are always at hand.
    void Cache(AdvertKind) override {}
    /// Hides the banner.
    void HideBanner() override;
    /// Loads by itself.
    bool autoCache() const override { return true; }

    /// The open full-screen advert, or nullptr.
    const OpenAdvert* openAdvert() const { return open_ ? &*open_ : nullptr; }
    /// Whether the consent question is on screen.
    bool askingConsent() const { return askingConsent_; }
    /// Runs the open advert's countdown by real seconds.
    void Tick(float realSeconds);
    /// Closes the open advert (the close button).
    void Close();
    /// Stores the player's answer to the consent question.
    void AnswerConsent(bool given);
    /// Whether a panel is the one of the open advert or of the consent question; a panel
    /// that is neither any more removes itself.
    bool Shows(const engine::GameObject& panel) const;

private:
    void Present(engine::Scene& scene);
    static void Place(engine::Scene& scene, std::string_view prefab,
                      engine::Handle<engine::GameObject>& placed);
    static void Remove(engine::Handle<engine::GameObject>& placed);

    engine::SceneManager& scenes_;
    engine::PreferenceStore& store_;
    std::vector<PromotionCard> cards_;
    bool available_;
    bool askConsent_;
    bool started_ = false;
    bool askingConsent_ = false;
    bool bannerShown_ = false;
    size_t nextCard_ = 0;
    std::optional<OpenAdvert> open_;
    engine::Handle<engine::GameObject> panel_, banner_, consentPanel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
