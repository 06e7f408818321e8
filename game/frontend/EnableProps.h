#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace game {

/// Props that appear one after another, a random 1 to 3 seconds apart, fall under gravity and
/// vanish 4 seconds after appearing; started once by ActivateProps.
class EnableProps : public engine::Component {
public:
    static constexpr std::string_view TypeName = "EnableProps";
    /// Tag of props that stay shown at start.
    static constexpr std::string_view NoHideTag = "NoHideTag";
    /// The props, in order.
    std::vector<engine::Handle<engine::GameObject>> Props;
    /// Whether the props are shown (false: walked through without showing anything).
    bool DoEnable = true;

    /// Hides every prop not tagged "NoHideTag".
    void Start() override;
    /// Starts the props, once.
    void ActivateProps();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine ShowProps();
    engine::Routine HideLater(engine::Handle<engine::GameObject> prop);
    bool activated_ = false;
};

}  // namespace game
