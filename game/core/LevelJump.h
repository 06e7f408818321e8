#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A trigger volume that loads another scene when anything enters it.
class LevelJump : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LevelJump";
    /// The scene to load.
    std::string levelName;
    /// Loads the scene.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) { b.Field("levelName", &LevelJump::levelName); }
};

}  // namespace game
