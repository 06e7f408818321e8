#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Marks the start scene's user interface so others can find it.
class StartSceneUI : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StartSceneUI";

    /// The start scene's interface now loaded, or nullptr.
    static StartSceneUI* Instance(engine::Scene& scene);
    /// No fields.
    static void Describe(engine::TypeBuilder&) {}
};

}  // namespace game
