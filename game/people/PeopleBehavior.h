#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

namespace game {

/// Base of what a townsperson does: an activity that lasts until the pet's mischief makes the
/// person react, which ends it through HandleInteraction.
class PeopleBehavior : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PeopleBehavior";

    /// Ends or changes the person's activity (called when the person's emotion starts).
    virtual void HandleInteraction() = 0;
    /// Declares the shared operations.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Reports the disturbed person to the level play controller, when there is one.
    void CountBehaviourInteraction();
    /// Reports the person and writes the behaviour's log line: the start of every disturbance.
    void BeginDisturbance(std::string_view logLine);
    /// Sets a trigger on the person's own animation controller, when there is one.
    void SetTrigger(std::string_view trigger) const;
    /// Picks one of a repertoire's activities uniformly at random.
    template <class Activity>
    Activity ChooseActivity(int activityCount) {
        return static_cast<Activity>(RandomIndex(activityCount));
    }

private:
    int RandomIndex(int count);
};

}  // namespace game
