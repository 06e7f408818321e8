#pragma once

#include "game/people/PeopleBehavior.h"

namespace game {

/// A girl who dances or plays the guitar; startled, she puts the guitar down.
class GirlBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "GirlBehavior";
    /// What she does.
    enum class GirlActivitiy { Dance = 0, Guitar = 1 };

    /// Her guitar.
    engine::Handle<engine::GameObject> Guitar;

    /// Chooses and starts an activity.
    void OnEnable() override;
    /// Puts the guitar down when she plays it.
    void HandleInteraction() override;
    /// The activity chosen last.
    GirlActivitiy currentActivity() const { return currentActivity_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    GirlActivitiy currentActivity_ = GirlActivitiy::Dance;
};

}  // namespace game
