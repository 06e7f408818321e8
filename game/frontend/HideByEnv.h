#pragma once

#include "engine/core/GameObject.h"

#include <array>

namespace game {

/// Hides its object, when it starts, on the platform it does not belong to: objects marked
/// Android are hidden in this (Android store) edition.
class HideByEnv : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HideByEnv";
    /// The platforms an object can be marked with.
    enum class EnvType { Android = 0, IOS = 1 };
    /// The platform the object is hidden on.
    EnvType Env = EnvType::Android;

    /// Hides the object when it is marked Android.
    void Start() override {
        if (Env == EnvType::Android) gameObject().SetActive(false);
    }
    /// Declares the field.
    static void Describe(engine::TypeBuilder& b) { b.Field("Env", &HideByEnv::Env); }
};

}  // namespace game

template <>
struct engine::EnumNames<game::HideByEnv::EnvType> {
    static constexpr std::array<std::string_view, 2> names = {"Android", "IOS"};
};
