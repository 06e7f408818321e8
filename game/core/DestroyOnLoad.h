#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Removes its object as soon as the scene loads (objects that exist only while editing).
class DestroyOnLoad : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DestroyOnLoad";
    /// Destroys the object.
    void Awake() override;
};

}  // namespace game
