#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Removes its object when the scene starts in survival mode (things the round must not have).
class HideForSurvivalMode : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HideForSurvivalMode";

    /// Destroys the object in survival mode.
    void Start() override;
};

}  // namespace game
