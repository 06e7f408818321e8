#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// Carries a label's text for the dog edition; this edition keeps the label as it is.
class AltTextForTulbrek : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AltTextForTulbrek";
    /// The dog edition's text.
    std::string AltText;
    /// Declares the field.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("AltText", &AltTextForTulbrek::AltText);
    }
};

}  // namespace game
