#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Shows an object (a free-coins button) only while an advert can be shown, checked every few
/// seconds from its start.
class HideForNoAdAvailable : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HideForNoAdAvailable";
    /// The object shown exactly while an advert is available.
    engine::Handle<engine::GameObject> DisableObject;
    /// Whether a rewarded advert is what counts.
    bool IsRewarded = false;
    /// Seconds between checks.
    float CheckFrequency = 2;

    /// Checks at once, then every CheckFrequency seconds.
    void Start() override;
    /// Shows or hides the object by the advert's availability.
    void CheckAvailability();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("DisableObject", &HideForNoAdAvailable::DisableObject)
            .Field("IsRewarded", &HideForNoAdAvailable::IsRewarded)
            .Field("CheckFrequency", &HideForNoAdAvailable::CheckFrequency)
            .Operation("CheckAvailability", &HideForNoAdAvailable::CheckAvailability);
    }
};

}  // namespace game
