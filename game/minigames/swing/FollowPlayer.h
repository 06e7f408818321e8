#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A marker that takes the cat's position every frame while following; the rope hangs from it
/// once the cat has let go.
class FollowPlayer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "FollowPlayer";
    /// Whether it follows the cat now.
    bool canFollowPlayer = true;

    void Awake() override;
    void Update() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::GameObject> player_;
};

}  // namespace game
