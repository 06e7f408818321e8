#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A button that loads one scene at once, without a loading label; a scene that is not in the
/// game yet is not loaded (logged).
class DirectSceneButton : public engine::Component {
public:
    /// Loads the button's scene.
    void OnClick();
    /// Declares the click operation.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// The scene the button loads.
    virtual std::string_view SceneName() const = 0;
};

}  // namespace game
