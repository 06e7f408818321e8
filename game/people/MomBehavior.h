#pragma once

#include "game/people/PeopleBehavior.h"

namespace game {

/// A mom on her mobile phone or typing on her tablet; startled, she puts the phone away.
class MomBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "MomBehavior";
    /// What she does.
    enum class MomActivity { MobilePhone = 0, iPad = 1 };

    /// Her phone.
    engine::Handle<engine::GameObject> MobilePhone;

    /// Chooses and starts an activity.
    void OnEnable() override;
    /// Puts the phone away when she is on it.
    void HandleInteraction() override;
    /// The activity chosen last.
    MomActivity currentActivity() const { return currentActivity_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    MomActivity currentActivity_ = MomActivity::MobilePhone;
};

}  // namespace game
