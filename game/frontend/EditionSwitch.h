#pragma once

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace game {

/// What an edition switch does to its object in this edition of the game (the Android store
/// edition with the cat).
enum class EditionEffect { None, HideOnStart, HideOnCreate };

/// A type name usable as a template argument.
template <std::size_t N>
struct EditionName {
    /// Copies the literal.
    constexpr EditionName(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT
    /// The characters with their terminator.
    char chars[N] = {};
    /// The name.
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

/// A marker that scene objects of other editions carry: in this edition it hides its object
/// when the object starts or is created, or does nothing.
template <EditionName Name, EditionEffect Effect>
class EditionSwitch : public engine::Component {
public:
    static constexpr std::string_view TypeName = Name.view();

    /// Hides the object of a switch that acts on creation.
    void Awake() override {
        if constexpr (Effect == EditionEffect::HideOnCreate) gameObject().SetActive(false);
    }
    /// Hides the object of a switch that acts on start.
    void Start() override {
        if constexpr (Effect == EditionEffect::HideOnStart) gameObject().SetActive(false);
    }
    /// No fields.
    static void Describe(engine::TypeBuilder&) {}
};

/// Objects of the other store's free-app programme.
using HideForNonAmazonUnderground =
    EditionSwitch<"HideForNonAmazonUnderground", EditionEffect::HideOnStart>;
/// Objects of the other store's free-app programme.
using HideNotAmazonUnderground =
    EditionSwitch<"HideNotAmazonUnderground", EditionEffect::HideOnStart>;
/// Objects of the dog edition.
using HideForNotTulbrek = EditionSwitch<"HideForNotTulbrek", EditionEffect::HideOnStart>;
/// Objects of the Christmas edition.
using HideForNotXmas = EditionSwitch<"HideForNotXmas", EditionEffect::HideOnCreate>;
/// Objects hidden only in the other store's edition.
using HideForAmazonAppstore = EditionSwitch<"HideForAmazonAppstore", EditionEffect::None>;
/// Objects hidden only in the free-app programme.
using HideForAmazonUnderground = EditionSwitch<"HideForAmazonUnderground", EditionEffect::None>;
/// Objects hidden only in the dog edition.
using HideForTulbrek = EditionSwitch<"HideForTulbrek", EditionEffect::None>;
/// Objects hidden only in the dog edition on Android.
using HideForTulbrekAndroid = EditionSwitch<"HideForTulbrekAndroid", EditionEffect::None>;
/// Objects shown only in the dog edition.
using ShowForTulbrek = EditionSwitch<"ShowForTulbrek", EditionEffect::None>;

}  // namespace game
