#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Marks a pet that can be tapped; it has no behaviour of its own.
class TapPet : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TapPet";
};

}  // namespace game
