#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Hides its object a while after it is shown (popups that go away by themselves, each time
/// they are shown).
class HideAfterSeconds : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HideAfterSeconds";
    /// Seconds before the object hides.
    float Seconds = 2;
    /// Schedules the hiding.
    void OnEnable() override {
        CancelInvoke("Hide");
        Invoke("Hide", Seconds);
    }
    /// Hides the object.
    void Hide() { gameObject().SetActive(false); }
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Seconds", &HideAfterSeconds::Seconds).Operation("Hide", &HideAfterSeconds::Hide);
    }
};

}  // namespace game
