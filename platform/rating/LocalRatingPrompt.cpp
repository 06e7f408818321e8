/*
 * Counts events in the preference store and runs the listener once enough have gathered, unless
 * this version carries a rated or declined mark. Because both count and marks live in the store,
 * they carry over to a later prompt object on the same store.
 */
#include "platform/rating/LocalRatingPrompt.h"

#include "engine/settings/PreferenceStore.h"
#include "platform/share/ShareSheet.h"

namespace platform {
namespace {

constexpr const char* kEventsKey = "rating_prompt_events";
constexpr const char* kRatedMark = "rating_prompt_rated_";
constexpr const char* kDeclinedMark = "rating_prompt_declined_";

}  // namespace

LocalRatingPrompt::LocalRatingPrompt(engine::PreferenceStore& store, ShareSheet& links,
                                     std::string version, std::string rateUrl)
    : store_(store), links_(links), version_(std::move(version)), rateUrl_(std::move(rateUrl)) {}

// The version is part of the key, so a new version starts without marks.
bool LocalRatingPrompt::Marked(const char* mark) const {
    return store_.GetInt(mark + version_, 0) == 1;
}

void LocalRatingPrompt::LogSignificantEvent() {
    const int events = store_.GetInt(kEventsKey, 0) + 1;
    store_.SetInt(kEventsKey, events);
    // A marked version returns before the reset, so its count keeps growing and the first event in
    // an unmarked version prompts at once.
    if (events < EventsBeforePrompt || Marked(kRatedMark) || Marked(kDeclinedMark)) return;
    store_.SetInt(kEventsKey, 0);
    if (listener_) listener_();
}

void LocalRatingPrompt::OpenRatingPage() {
    if (!rateUrl_.empty()) links_.OpenUrl(rateUrl_);
}

void LocalRatingPrompt::MarkRatedThisVersion() {
    store_.SetInt(kRatedMark + version_, 1);
}

void LocalRatingPrompt::MarkDeclinedThisVersion() {
    store_.SetInt(kDeclinedMark + version_, 1);
}

}  // namespace platform
