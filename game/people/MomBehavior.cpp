/*
 * Each enabling draws phone or typing at random and sets prop, pose and animation to match; a
 * disturbance then uses the stored choice to know whether a phone is out.
 */
#include "game/people/MomBehavior.h"

#include "game/people/PersonProps.h"

namespace game {
namespace {

// She types with her back to the room's usual view.
constexpr float kTypingYaw = 180;

}  // namespace

void MomBehavior::OnEnable() {
    currentActivity_ = ChooseActivity<MomActivity>(2);
    if (currentActivity_ == MomActivity::MobilePhone) {
        ShowProp(MobilePhone, true);
        SetTrigger("phone_trigger");
        return;
    }
    // The phone may still be showing from an earlier enabling, so it is hidden explicitly.
    ShowProp(MobilePhone, false);
    glm::vec3 angles = transform().eulerAngles();
    // Only the yaw is replaced, in world space; pitch and roll keep their values.
    angles.y = kTypingYaw;
    transform().SetEulerAngles(angles);
    SetTrigger("typing_trigger");
}

void MomBehavior::HandleInteraction() {
    BeginDisturbance("MomBehavior HandleInteraction");
    if (currentActivity_ == MomActivity::MobilePhone) ShowProp(MobilePhone, false);
}

void MomBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("MobilePhone", &MomBehavior::MobilePhone);
}

}  // namespace game
