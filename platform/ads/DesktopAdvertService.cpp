/*
 * Keeps the advert state apart from the panels that display it. Show and Initialise set what
 * should be visible, and Present places the matching prefabs in the active scene and again in each
 * scene loaded later. Closing or answering clears the state and the handle, after which Shows
 * turns false and the panel removes itself. The banner is outside that check, so Remove destroys
 * it directly.
 */
#include "platform/ads/DesktopAdvertService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/settings/PreferenceStore.h"

namespace platform {

DesktopAdvertService::DesktopAdvertService(engine::SceneManager& scenes,
                                           engine::PreferenceStore& store,
                                           std::vector<PromotionCard> cards, bool available,
                                           bool askConsent)
    : scenes_(scenes),
      store_(store),
      cards_(std::move(cards)),
      available_(available),
      askConsent_(askConsent) {
    // Show picks a card modulo the number of cards, so the list must not be empty.
    if (cards_.empty()) cards_.push_back({"Draventa", "More mischief awaits in every place!"});
    // The scene manager may outlive the service: the listener checks that it is still there.
    scenes_.AddLoadedListener([this, alive = std::weak_ptr<bool>(alive_)](engine::Scene& scene) {
        if (alive.lock()) Present(scene);
    });
}

void DesktopAdvertService::Initialise(const AdvertSetup& setup) {
    if (!available_ || started_) return;
    started_ = true;
    engine::Log::Infof("adverts: started for kinds {}", setup.kinds);
    if (askConsent_ && !consent()) {
        // The flag stays set until an answer arrives, so with no active scene yet the question
        // appears in the next one loaded.
        askingConsent_ = true;
        if (engine::Scene* scene = scenes_.activeScene()) Present(*scene);
    }
}

std::optional<bool> DesktopAdvertService::consent() const {
    // A missing key means no answer, which must stay distinct from a stored refusal of 0.
    if (!store_.HasKey(ConsentKey)) return std::nullopt;
    return store_.GetInt(ConsentKey, 0) == 1;
}

bool DesktopAdvertService::IsLoaded(AdvertKind) const {
    return available_ && started_ && !open_;
}

void DesktopAdvertService::Show(AdvertKind kind, std::string_view placement,
                                ClosedListener onClosed) {
    if (!available_ || !started_) return;
    if (kind == AdvertKind::Banner) {
        bannerShown_ = true;
    } else {
        // The listener passed with a refused request is dropped without being called.
        if (open_) return;  // one advert at a time; the caller's request is simply not met
        const float seconds =
            kind == AdvertKind::RewardedVideo ? RewardedSeconds : InterstitialSeconds;
        // Cards take turns: with three cards the indexes run 0, 1, 2, 0.
        open_ = OpenAdvert{kind, cards_[nextCard_++ % cards_.size()], seconds, std::move(onClosed)};
    }
    engine::Log::Infof("adverts: showing kind {} at '{}'", static_cast<int>(kind), placement);
    if (engine::Scene* scene = scenes_.activeScene()) Present(*scene);
}

void DesktopAdvertService::HideBanner() {
    // Were the flag left set, the next Present would place the banner again.
    bannerShown_ = false;
    Remove(banner_);
}

void DesktopAdvertService::Tick(float realSeconds) {
    // The last step may go below zero, for example 0.01 less 0.016, so readers test for zero or
    // less.
    if (open_ && open_->secondsLeft > 0) open_->secondsLeft -= realSeconds;
}

void DesktopAdvertService::Close() {
    if (!open_) return;
    // The advert is moved out and the state cleared before the listener runs, so a listener may
    // call Show at once and get a new advert with a panel of its own.
    OpenAdvert closed = std::move(*open_);
    open_.reset();
    panel_ = {};
    const bool completed = closed.secondsLeft <= 0;
    engine::Log::Infof("adverts: closed {}", completed ? "after its countdown" : "early");
    if (closed.onClosed) closed.onClosed(completed);
}

void DesktopAdvertService::AnswerConsent(bool given) {
    store_.SetInt(ConsentKey, given ? 1 : 0);
    store_.Save();
    askingConsent_ = false;
    consentPanel_ = {};
}

bool DesktopAdvertService::Shows(const engine::GameObject& panel) const {
    return panel_.Get() == &panel || consentPanel_.Get() == &panel;
}

void DesktopAdvertService::Present(engine::Scene& scene) {
    if (open_) Place(scene, PanelPrefab, panel_);
    if (bannerShown_) Place(scene, BannerPrefab, banner_);
    if (askingConsent_) Place(scene, ConsentPrefab, consentPanel_);
}

void DesktopAdvertService::Place(engine::Scene& scene, std::string_view prefab,
                                 engine::Handle<engine::GameObject>& placed) {
    engine::GameObject* current = placed.Get();
    // Present can run repeatedly in one scene; a live panel already there is kept, while one from
    // another scene or one being destroyed is replaced.
    if (current && &current->scene() == &scene && !current->IsBeingDestroyed()) return;
    placed = scene.Instantiate(prefab);
}

void DesktopAdvertService::Remove(engine::Handle<engine::GameObject>& placed) {
    if (engine::GameObject* object = placed.Get())
        if (!object->IsBeingDestroyed()) object->scene().Destroy(*object);
    placed = {};
}

}  // namespace platform
